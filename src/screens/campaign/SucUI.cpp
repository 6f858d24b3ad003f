/*
 * Settles a won level and leads the player out of it. initWidgets pays and records while the
 * screen is built, in an order that matters, because later steps read what earlier ones have set.
 * onOutCallback then starts a chain in which showStar and showStarEnd call each other until the
 * earned stars are in place, with UI_ANIMATING holding off taps. The buttons end in a scene
 * change, or for the video in onVideoResult.
 */
#include "screens/campaign/SucUI.h"

#include "core/app/AdsManager.h"
#include "core/app/PlatformManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/campaign/ResultExit.h"
#include "screens/campaign/ResultVideo.h"
#include "screens/campaign/StarConditions.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

// In the order the stars fly in: left, middle, right, with the middle one 50 higher.
constexpr Vec2 kStarPlaces[StarConditions::kRows] = {{310, 1185}, {540, 1235}, {775, 1185}};

void replaceScene(int scene, int transition) {
  SceneManager::getInstance()->onReplaceScene(scene, transition);
}

}  // namespace

bool SucUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  GameManager* session = GameManager::getInstance();
  UserDefaultDB* db = UserDefaultDB::getInstance();
  _infoPanel = childNamed(getCenterPanel(), "InfoPanel");
  _goldText = childNamed<ui::TextBase>(_infoPanel, "Gold");
  const int score = session->getScore();
  if (_goldText) _goldText->setString(format("%d", score));
  // The plain score is paid while the screen is built; a watched video later adds twice as much on
  // top.
  db->bonusGold(score, BONUS_CAMPAIGN);

  _videoBtn = ResultVideo::show(*this, _infoPanel);
  // Before the next level opens: was this the furthest one?
  const bool furthest = session->getLevel() == db->getCurCommonLevel();
  // Exactly one of the two is offered: the way onward after the furthest level, a retry after an
  // older one.
  if (Node* map = descendantNamed(getCenterPanel(), "MapBtn")) map->setVisible(furthest);
  if (Node* retry = descendantNamed(getCenterPanel(), "RetryBtn")) retry->setVisible(!furthest);

  // Row 0 is the win itself and counts as met, so there is at least one star for showStar to bring
  // in.
  _starCount =
      StarConditions::show(_infoPanel, [session](int row) { return row == 0 || session->completeWin(row); });
  // Needs the star count, and has to follow the comparison with the furthest level above.
  session->unLockNextLevel(_starCount);
  // Has to run before showDrops, which reads the session's drops.
  session->getCommonDropMatrials();
  showDrops(_infoPanel);
  return true;
}

void SucUI::showDrops(Node* panel) {
  const std::vector<UD_Material>& drops = GameManager::getInstance()->getDrops();
  for (int k = 0; panel && k < static_cast<int>(drops.size()); ++k) {
    Node* root = UITool::loadCsb("prefabs/MaterialIconNode.csb");
    auto* icon = childNamed<Widget>(root, "Icon");
    if (!icon) continue;
    UITool::loadImageView(icon, format("material%d_(%d).png", drops[k].type, drops[k].id), false,
                          PictureSource::Frame);
    if (auto* count = childNamed<ui::TextBase>(icon, "num")) count->setString(format("%d", drops[k].count));
    // The tag is the index into the session's drops, by which onAwardTouch finds the material
    // again.
    icon->setTag(k);
    icon->setTouchEnabled(true);
    addTouchListener(icon, [this](Ref* sender, TouchPhase type) { onAwardTouch(sender, type); });
    // The icons stand 170 apart: the first at x 300, the third at 640.
    root->setPosition({300.f + 170 * k, 505});
    panel->addChild(root);
  }
}

void SucUI::onEnter() {
  RootUI::onEnter();
  UserDefaultDB::getInstance()->updateAchievementRecord(KIND_LEVEL_WON, 1);
}

void SucUI::onOutCallback() {
  RootUI::onOutCallback();
  showStar();
  setUIState(UI_ANIMATING);
}

void SucUI::showStar() {
  auto* star = ui::ImageView::create();
  star->loadTexture("gameUI(13).png", PictureSource::Frame);
  // Starts at eight times its size and shrinks to 1.5 in 0.2 seconds, which makes the star seem to
  // fall into place.
  star->setScale(8);
  star->setPosition(kStarPlaces[std::clamp(_starIndex, 0, StarConditions::kRows - 1)]);
  if (_infoPanel) _infoPanel->addChild(star);
  SoundManager::getInstance()->playSound(SOUND_STAR, false);
  star->runAction(act::sequence({act::scaleTo(0.2f, 1.5f), act::call([this, star] { showStarEnd(star); })}));
}

void SucUI::showStarEnd(Node* star) {
  UITool::playParticle(star, "particle/starParticle.plist", {103, 100}, 1);
  // With two stars earned, the index becomes 1 and showStar runs again; then it becomes 2, taps
  // are let through and the interstitial follows.
  if (++_starIndex < _starCount) return showStar();
  setUIState(UI_SHOWN);
  PlatformManager::getInstance()->showInterstitial(1);
}

void SucUI::onAwardTouch(Ref* sender, TouchPhase type) {
  auto* icon = dynamic_cast<Widget*>(sender);
  // Moves are dropped, so the press animation starts once, on Began, and is undone when the touch
  // ends or is cancelled.
  if (!icon || !isShown() || type == TouchPhase::Moved) return;
  if (type != TouchPhase::Ended)
    return icon->runAction(type == TouchPhase::Began ? touchBeginAction(0) : touchEndAction(0));
  const std::vector<UD_Material>& drops = GameManager::getInstance()->getDrops();
  const int index = icon->getTag();
  // The tag dates from the building of the icon, so it is checked against the drops as they are
  // now.
  MaterialInfoUI* panel =
      index >= 0 && index < static_cast<int>(drops.size()) ? MaterialInfoUI::create(INFO_VIEW) : nullptr;
  if (panel) {
    panel->initMaterialInfo(drops[index]);
    pushUI(panel, nullptr);
  }
  icon->runAction(touchEndAction(0));
}

bool SucUI::needGuide() const { return UserDefaultDB::getInstance()->isNeedGuide(TUTORIAL_ENDLESS); }

void SucUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  GameManager* session = GameManager::getInstance();
  if (name == "MainBtn") {
    ResultExit::afterInterstitial(*this, [this, session] {
      onIn();
      session->resetLevelInfo();
      replaceScene(SCENE_MAIN, TRANSITION_FADE);
    });
  } else if ((name == "MapBtn" || name == "RetryBtn") && needGuide()) {
    // With the endless tutorial due, both buttons skip the interstitial and go to the main scene.
    onIn();
    name == "MapBtn" ? session->resetLevelInfo() : session->resetGame();
    replaceScene(SCENE_MAIN, TRANSITION_FADE);
  } else if (name == "MapBtn") {
    ResultExit::afterInterstitial(*this, [session] {
      // If gotoNextLevel refuses, the session is reset and the map opens instead of a battle.
      if (session->gotoNextLevel()) return replaceScene(SCENE_BATTLE_LOAD, TRANSITION_CROSS_FADE);
      session->resetGame();
      replaceScene(SCENE_MAP, TRANSITION_FADE);
    });
  } else if (name == "RetryBtn") {
    ResultExit::afterInterstitial(*this, [this] { ResultExit::replay(*this); });
  } else if (name == "VideoBtn") {
    ResultVideo::play(*this, VIDEO_PLACEMENT::COMMON_X2, BONUS_CAMPAIGN,
                      [this](int result) { onVideoResult(result); });
  }
}

void SucUI::onVideoResult(int result) {
  switch (result) {
    case java::VIDEO_WATCHED:
      // Hidden after a watched or cancelled video, so the bonus is not offered twice; after a
      // failed one it stays for another try.
      if (_videoBtn) _videoBtn->setVisible(false);
      return ResultVideo::showTripledGold(_goldText);
    case java::VIDEO_CANCELLED:
      SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText("VideoCancle"), this);
      if (_videoBtn) _videoBtn->setVisible(false);
      return;
    case java::VIDEO_FAILED:
      return SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText("VideoFail"),
                                                        this);
    default:
      return;
  }
}

}  // namespace orvo
