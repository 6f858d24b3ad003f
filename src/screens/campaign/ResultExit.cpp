/*
 * Locks the screen with UI_ANIMATING before it asks for the interstitial and runs the exit through
 * whileOnStage; replay closes the screen and clears the results before the loading scene comes in.
 */
#include "screens/campaign/ResultExit.h"

#include "core/app/AdsManager.h"
#include "core/data/GameManager.h"
#include "framework/SceneManager.h"

namespace orvo {

void ResultExit::afterInterstitial(RootUI& screen, std::function<void()> leave) {
  screen.setUIState(UI_ANIMATING);
  AdsManager::getInstance()->showInterstitialAds(
      screen.whileOnStage([leave = std::move(leave)](int) { leave(); }), 1);
}

void ResultExit::replay(RootUI& screen) {
  screen.onIn();
  GameManager::getInstance()->resetWinInfo(true);
  SceneManager::getInstance()->onReplaceScene(SCENE_BATTLE_LOAD, TRANSITION_CROSS_FADE);
}

}  // namespace orvo
