/*
 * Connects the video button of a result screen with the gold it earns. show prepares the button,
 * play pays the bonus and then tells the screen, and showTripledGold writes the matching total.
 */
#include "screens/campaign/ResultVideo.h"

#include "core/app/AdsManager.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Text.h"

namespace orvo {

using namespace engine;

namespace {

// Below it, the result screens offer no video.
constexpr int kVideoFromLevel = 5;

}  // namespace

Node* ResultVideo::show(RootUI& screen, Node* panel) {
  Node* button = descendantNamed(panel, "VideoBtn");
  if (!button) return nullptr;
  // Decided once, when the screen is built: with a video ready, level 5 shows the button and level
  // 4 hides it.
  button->setVisible(AdsManager::getInstance()->isVideoReceived() &&
                     UserDefaultDB::getInstance()->getCurCommonLevel() >= kVideoFromLevel);
  if (Node* hint = descendantNamed(button, "VideoNode"))
    screen.onRunUIAni("prefabs/VideoNode.csb", "tipAni", true, nullptr, hint);
  return button;
}

void ResultVideo::play(RootUI& screen, const char* placement, int source, std::function<void(int)> onScreen) {
  // The session may have moved on to another battle by the time the video ends.
  const int score = GameManager::getInstance()->getScore();
  AdsManager::getInstance()->showRewardedVideo(
      placement, [score, source, onScreen = screen.whileOnStage(std::move(onScreen))](int result) {
        // The screen has already paid the plain score, so twice the score makes three times in
        // all: 500 gets another 1000. The 64-bit product is clamped, as it may not fit an int.
        if (result == java::VIDEO_WATCHED)
          UserDefaultDB::getInstance()->bonusGold(clampToInt(int64_t{score} * 2), source);
        onScreen(result);
      });
}

void ResultVideo::showTripledGold(ui::TextBase* goldText) {
  const int score = GameManager::getInstance()->getScore();
  if (goldText) goldText->setString(format("%d", clampToInt(int64_t{score} * 3)));
}

}  // namespace orvo
