/*
 * Settles an endless run while the screen is being built: initWidgets reads the session's score,
 * pays it, shows the video offer and the boxes, and records the run. The two exit buttons then
 * leave through ResultExit::afterInterstitial, which takes their steps as a callback, and VideoBtn
 * gets its answer in onVideoResult.
 */
#include "screens/campaign/EndUI.h"

#include "core/app/AdsManager.h"
#include "core/app/PlatformManager.h"
#include "core/data/Constants.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "screens/campaign/ResultExit.h"
#include "screens/campaign/ResultVideo.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kBoxKinds = 3;
// The layout shows the boxes shrunk; pressed, they shrink a little more.
constexpr float kBoxScale = 0.6f;
constexpr float kPressedBoxScale = 0.55f;

}  // namespace

bool EndUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  const int score = GameManager::getInstance()->getScore();
  UserDefaultDB* db = UserDefaultDB::getInstance();
  Node* info = childNamed(getCenterPanel(), "InfoPanel");
  if (auto* shown = childNamed<ui::TextBase>(info, "score")) shown->setString(format("%d", score));
  _goldText = childNamed<ui::TextBase>(info, "Gold");
  if (_goldText) _goldText->setString(format("%d", score));
  // One gold per point: a score of 1200 pays 1200. Paying here and not on a button means that the
  // gold does not depend on how the player leaves, and that another EndUI built for the same run
  // would pay again.
  db->bonusGold(score, BONUS_ENDLESS);

  _videoBtn = ResultVideo::show(*this, info);
  showBoxes(info);
  db->updateAchievementRecord(KIND_ENDLESS_RUN, 1);
  db->updateAchievementRecord(KIND_ENDLESS_SCORE, score);
  return true;
}

void EndUI::showBoxes(Node* panel) {
  const GameManager* session = GameManager::getInstance();
  for (int kind = 0; kind < kBoxKinds; ++kind) {
    auto* box = childNamed<Widget>(panel, format("Box_%d", kind));
    // A layout without this box just shows fewer; the other kinds keep their numbers.
    if (!box) continue;
    if (auto* count = childNamed<ui::TextBase>(box, "num"))
      count->setString(format("%d", session->getBox(kind)));
    // The tag carries the kind to onBoxTouch, which has nothing but the sender to tell the boxes
    // apart.
    box->setTag(kind);
    box->setTouchEnabled(true);
    addTouchListener(box, [this](Ref* sender, TouchPhase type) { onBoxTouch(sender, type); });
  }
}

void EndUI::onOutCallback() {
  RootUI::onOutCallback();
  PlatformManager::getInstance()->showInterstitial(2);
}

void EndUI::onBoxTouch(Ref* sender, TouchPhase type) {
  auto* box = dynamic_cast<Widget*>(sender);
  if (!box) return;
  if (type == TouchPhase::Began) {
    SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
    if (isShown()) box->setScale(kPressedBoxScale);
    return;
  }
  // A moving finger keeps the pressed size; the phases that end the touch restore it below.
  if (type == TouchPhase::Moved) return;
  if (type == TouchPhase::Ended && isShown()) {
    const int kind = box->getTag();
    if (MaterialInfoUI* panel = MaterialInfoUI::create(INFO_VIEW)) {
      panel->initMaterialInfo(
          {MATERIAL_BOX, kind, GameManager::getInstance()->getBox(kind), 0, CURRENCY_NONE, -1});
      pushUI(panel, nullptr);
    }
  }
  // Reached by a release or any other end of the touch, even when the panel could not be made, so
  // that no box stays shrunk.
  box->setScale(kBoxScale);
}

void EndUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  GameManager* session = GameManager::getInstance();
  if (name == "ContinueBtn") {
    // The run is reset inside the callback, so the session keeps its values until the interstitial
    // step is through.
    ResultExit::afterInterstitial(*this, [this, session] {
      onIn();
      session->resetLevelInfo();  // still endless: the next run starts from the saved score and round
      SceneManager::getInstance()->onReplaceScene(SCENE_BATTLE_LOAD, TRANSITION_CROSS_FADE);
    });
  } else if (name == "MainBtn") {
    ResultExit::afterInterstitial(*this, [this, session] {
      onIn();
      session->resetGame();
      SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
    });
  } else if (name == "VideoBtn") {
    ResultVideo::play(*this, VIDEO_PLACEMENT::ENDLESS_X2, BONUS_ENDLESS,
                      [this](int result) { onVideoResult(result); });
  }
}

void EndUI::onVideoResult(int result) {
  // Whatever the result, the offer is over; a failure or a cancellation says nothing more.
  if (_videoBtn) _videoBtn->setVisible(false);
  if (result == java::VIDEO_WATCHED) ResultVideo::showTripledGold(_goldText);
}

}  // namespace orvo
