#include "screens/campaign/ResultExit.h"

#include "core/app/AdsManager.h"

namespace orvo {

void ResultExit::afterInterstitial(RootUI& screen, std::function<void()> leave) {
  screen.setUIState(UI_ANIMATING);
  AdsManager::getInstance()->showInterstitialAds(
      screen.whileOnStage([leave = std::move(leave)](int) { leave(); }), 1);
}

}  // namespace orvo
