/*
 * Shows one plane at a time and swaps it for another with a slide. onInit creates the draw node
 * and the equipped plane; changePlane then builds the next plane, sends the old one out and the
 * new one in, and dresses the new one from its saved record. _hero is the plane that equipment
 * changes apply to, and it names the incoming plane from the start of a slide. _changing is set
 * for the length of the slide and keeps a second one from starting.
 */
#include "battle/ShowGameModel.h"

#include "battle/GameFactory.h"
#include "battle/HeroPlane.h"
#include "core/data/SavedIds.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/effects/DrawNode.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kLineWidth = 2;
// Above kPlaneZ, so the drawing lies over the plane.
constexpr int kDrawNodeZ = 16;
constexpr int kPlaneZ = 8;
constexpr float kSlideSeconds = 0.3f;
// Design points: where the plane is shown, and where it slides in from or out to.
constexpr float kShownX = 540, kLeftX = -400, kRightX = 1480, kShownY = 1300;

Vec2 fit(float x, float y) {
  const SceneManager* scenes = SceneManager::getInstance();
  return {scenes->fitVec2X(x), scenes->fitVec2Y(y)};
}

}  // namespace

bool ShowGameModel::onInit(int) {
  DrawNode* drawNode = DrawNode::create(kLineWidth);
  // Set before changePlane, because createPlane hands this draw node on to the plane.
  setDrawNode(drawNode);
  addChild(drawNode, kDrawNodeZ);
  changePlane(flyablePlane(UserDefaultDB::getInstance()->getEquipPlane()));
  // changePlane neither places nor starts a first plane, so both happen here. _hero is still null
  // if the plane could not be made.
  if (_hero) {
    _hero->setPosition(fit(kShownX, kShownY));
    startShowing(_hero);
  }
  return true;
}

void ShowGameModel::startShowing(HeroPlane* plane) {
  plane->startupLauchers();
  plane->setState(STATE_ACTIVE);
  plane->startAutoChangeLaunchers();
}

// The plane comes back ready for this model but not yet in the scene; null when the factory makes
// none.
HeroPlane* ShowGameModel::createPlane(int plane) {
  HeroPlane* created = GameFactory::getInstance()->producePlaneByID(plane);
  if (!created) return nullptr;
  created->setDrawNode(getDrawNode());
  created->setGroup(GROUP_HERO);
  created->setGameModel(this);
  return created;
}

void ShowGameModel::changePlane(int plane) {
  if (!_hero) {
    _hero = createPlane(plane);
    if (!_hero) return;
    addChild(_hero, kPlaneZ);
    return initPlaneAll(plane);
  }
  // Checked before the plane's number, so during a slide even a call for the incoming plane does
  // nothing.
  if (_changing) return;
  if (_hero->getID() == plane) return initPlaneAll(plane);
  HeroPlane* incoming = createPlane(plane);
  if (!incoming) return;  // logged by the factory: the shown plane stays

  _changing = true;
  // A higher plane comes from the right and pushes the shown one out to the left.
  const bool higher = _hero->getID() < plane;
  // With plane 3 shown and 5 chosen, the old one leaves towards x -400 and the new one enters from
  // 1480; from 5 to 3 the sides swap.
  const Vec2 exit = fit(higher ? kLeftX : kRightX, kShownY);
  const Vec2 entry = fit(higher ? kRightX : kLeftX, kShownY);
  // The callback needs its own pointer, as _hero already names the incoming plane when it runs.
  HeroPlane* outgoing = _hero;
  outgoing->setState(STATE_FINISHED);
  outgoing->runAction(act::sequence(
      {act::moveTo(kSlideSeconds, exit), act::call([outgoing] { outgoing->clearAllEquip(); })}));

  // Has to come before initPlaneAll below, which equips whatever _hero points to.
  _hero = incoming;
  incoming->setPosition(entry);
  incoming->runAction(
      act::sequence({act::moveTo(kSlideSeconds, fit(kShownX, kShownY)), act::call([this, incoming] {
                       startShowing(incoming);
                       // Only the end of the incoming slide allows the next change.
                       _changing = false;
                     })}));
  addChild(incoming, kPlaneZ);
  initPlaneAll(plane);
}

void ShowGameModel::initPlaneAll(int plane) {
  const UD_Equip& record = UserDefaultDB::getInstance()->getPlane(plane);
  changeWingman(record.wingman);
  changeMissile(record.missile);
  changeArmor(record.armor);
}

void ShowGameModel::changeWingman(int id) {
  if (_hero) _hero->equipWingman(id);
}

void ShowGameModel::changeMissile(int id) {
  if (_hero) _hero->equipMissile(id);
}

void ShowGameModel::changeArmor(int id) {
  if (_hero) _hero->equipArmor(id, true);
}

void ShowGameModel::resetAllEquip() {
  changeWingman(-1);
  changeMissile(-1);
  changeArmor(-1);
}

// Equips the new plane directly, since the change methods would dress the shown one.
HeroPlane* ShowGameModel::createPlaneAll(int plane) {
  HeroPlane* created = createPlane(plane);
  if (!created) return nullptr;
  const UD_Equip& record = UserDefaultDB::getInstance()->getPlane(plane);
  created->equipWingman(record.wingman);
  created->equipMissile(record.missile);
  created->equipArmor(record.armor, true);
  return created;
}

}  // namespace orvo
