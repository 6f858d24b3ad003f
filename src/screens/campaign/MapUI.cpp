/*
 * Turns a ring of planets and opens the level list of the one in front. Drags, taps and timed
 * snaps all end in adjustScale, which moves the planets by the same angle and then works out the
 * front one again. A drag ends in a snap that centres the front planet. Opening a list takes two
 * stages: showLevelUI stores the planet and starts the close, and onInCallback builds the list
 * once the close has ended.
 */
#include "screens/campaign/MapUI.h"

#include <cmath>

#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "screens/campaign/ItemTouch.h"
#include "screens/campaign/LevelUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kSnapInterval = 0.016f;
constexpr int kSnapSteps = 20;
// A snap shorter than this takes one step.
constexpr float kShortSnap = 5;
constexpr float kDragThreshold = 5;
constexpr float kDragTurn = 2;
constexpr const char* kSnapTimer = "adjustEnd";

bool starGateMet(int planet) {
  return UserDefaultDB::getInstance()->getStarSum() >= GameManager::getUnlockStar(planet);
}

}  // namespace

void MapUI::onEnter() {
  RootUI::onEnter();
  setTouchEnabled(true);
  initPlanets();
  const int level = GameManager::getInstance()->getLevel();
  if (level >= 0) {
    // Back from a battle: straight on to that planet's levels.
    _frontIndex = level / LEVELS_PER_PLANET;
    moveToPlanet(_frontIndex);
    showLevelUI(_frontIndex);
    return;
  }
  _frontIndex = UserDefaultDB::getInstance()->getUser().curCommonLevel / LEVELS_PER_PLANET;
  moveToPlanet(_frontIndex);
}

void MapUI::initPlanets() {
  Node* mapPanel = descendantNamed(getCenterPanel(), "mapPanel");
  // An existing ring means the planets are built, so a second entry adds no second set.
  if (!mapPanel || _planetRing) return;
  _planetRing = Node::create();
  _planetRing->setPosition({-1100, 1000});
  mapPanel->addChild(_planetRing);

  const int stars = UserDefaultDB::getInstance()->getStarSum();
  for (int i = 0; i < _planetCount; ++i) {
    PlanetNode* planet = PlanetNode::create();
    if (!planet->initPlanet(i)) break;  // logged; a planet's index must stay its place in the list
    // Ten planets 36 degrees apart fill the circle: planet 0 starts at 0, planet 9 at 324.
    planet->fitAngle(36.f * i);
    ui::ImageView* panel = planet->getPlanetPanel();
    if (panel) {
      panel->setTag(i);
      panel->setName(format("planet_%d", i));
    }
    if (auto* lock = descendantNamed<ui::TextBase>(planet, "lock")) {
      const int need = GameManager::getUnlockStar(i);
      lock->setVisible(stars < need);
      if (stars < need) lock->setString(format("%d/%d", stars, need));
    }
    _planetList.push_back(planet);
    _planetRing->addChild(planet);
    addTouchListener(panel, [this](Ref* sender, TouchPhase type) { onPlanetTouch(sender, type); });
  }
  moveToPlanet(0);
}

bool MapUI::onTouchBegan(const Touch&) {
  if (GuideManager::getInstance()->haveGuide() || !isShown()) return false;
  stopAutoMove();
  SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  return true;
}

void MapUI::onTouchMoved(const Touch& touch) {
  const Vec2 delta = touch.getDelta();
  // Either axis can turn the ring, by a fixed 2 degrees per move event however far the finger
  // went. The positive test comes first, so a delta of (8, -8) turns by +2.
  if (delta.x > kDragThreshold || delta.y > kDragThreshold) {
    adjustScale(kDragTurn);
  } else if (delta.x < -kDragThreshold || delta.y < -kDragThreshold) {
    adjustScale(-kDragTurn);
  }
}

void MapUI::onTouchEnded(const Touch&) { moveToPlanet(_frontIndex); }

void MapUI::onPlanetTouch(Ref* sender, TouchPhase type) {
  auto* panel = dynamic_cast<ui::Widget*>(sender);
  GuideManager* guide = GuideManager::getInstance();
  if (!panel || !ItemTouch::released(*panel, type, guide->isTouchFlag(panel->getName()) && isShown())) return;
  const int planet = panel->getTag();
  // A planet off the front is only brought there; opening it takes another tap.
  if (planet != _frontIndex) return moveToPlanet(planet);
  // While a guide runs, its answer replaces the star check, and a refusal shows no tip.
  const bool open = guide->haveGuide() ? guide->clickCallbackDefault(false) : starGateMet(planet);
  if (!open && !guide->haveGuide()) {
    SceneManager::getInstance()->onTip(2, GameData::getInstance()->getMLText("StarLack"));
  } else if (open) {
    // A turn under way ends on this planet instead, while the map closes: it is the nearest to
    // the front, and the map comes back with it there.
    moveToPlanet(planet);
    showLevelUI(planet);
  }
}

void MapUI::onTEnd(Widget* widget) {
  if (widget->getName() == "exitBtn")
    SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
}

void MapUI::showLevelUI(int planet) {
  _openIndex = planet;
  onIn();
}

void MapUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 10, this, nullptr);
}

void MapUI::onInCallback() {
  endAni();
  LevelUI* levels = LevelUI::create();
  if (!levels) return;
  levels->initSubItems(_openIndex);
  pushUI(levels, nullptr);
}

void MapUI::moveToPlanet(int index) {
  if (index < 0 || index >= static_cast<int>(_planetList.size())) return;
  // Planet 5 at 180 degrees is 140 short of the front at 320, so it takes 20 steps of 7; planet 0
  // at 0 takes 20 of -2.
  _snapDelta = _planetList[index]->countDifferAngle();
  const bool shortSnap = std::fabs(_snapDelta) < kShortSnap;
  _snapStepsLeft = shortSnap ? 1 : kSnapSteps;
  _snapStep = shortSnap ? _snapDelta : _snapDelta / kSnapSteps;
  // One run more than there are steps; the last only clears the snap.
  timers().schedule(
      kSnapTimer, kSnapInterval, [this](float dt) { adjustEnd(dt); }, _snapStepsLeft + 1);
}

void MapUI::adjustEnd(float) {
  // Tested before it is lowered: from 20, the runs that see 20 down to 1 turn the ring, and the
  // one that sees 0 clears the step.
  if (_snapStepsLeft-- <= 0) {
    _snapStepsLeft = 0;
    _snapStep = 0;
    return;
  }
  adjustScale(_snapStep);
}

void MapUI::adjustScale(float delta) {
  for (PlanetNode* planet : _planetList) planet->moveAngle(delta);
  updateFrontIndex();
}

void MapUI::updateFrontIndex() {
  for (size_t i = 0; i < _planetList.size(); ++i) {
    // The window is as wide as the gap between planets, so one is normally in it. With planets at
    // exactly 302 and 338, both are, and the higher index wins. With none inside, the old index
    // stays.
    if (withinSelect(_planetList[i]->getAngle())) _frontIndex = static_cast<int>(i);
  }
}

void MapUI::stopAutoMove() {
  if (_snapStepsLeft == 0) return;
  timers().unschedule(kSnapTimer);
  _snapStepsLeft = 0;
}

}  // namespace orvo
