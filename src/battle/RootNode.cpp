/*
 * Carries a battle entity through its pooled life and holds the rules all kinds share for sides,
 * hit points and ranges. Leaving the stage leads through onExit to recycle, which hands the entity
 * to its pool, renews its handle slot, drops models and children, then resets the rest. Damage and
 * healing both end in the blood bar, and HP that runs out moves the entity to the destroyed state.
 * Side and class type together decide what its physics body may touch.
 */
#include "battle/RootNode.h"

#include <algorithm>
#include <cmath>

#include "battle/PoolManager.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/math/Numbers.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

// Physics categories by side and kind, so that the world never pairs entities that cannot
// meet: a side's planes touch the other side's planes and weapons, a side's weapons (shots,
// lasers, pickups) only the other side's planes. Entities of no side touch everything.
enum ContactCategory : uint32_t { HERO_PLANE = 1, HERO_WEAPON = 2, ENEMY_PLANE = 4, ENEMY_WEAPON = 8 };

// The bit this entity carries, and the bits of those it reports contact with.
struct ContactFilter {
  uint32_t category;
  uint32_t touches;
};

// The pairs agree from both sides: a hero weapon (2) touches enemy planes (4), and an enemy plane
// touches 1 | 2 = 3, which includes that weapon. A new kind must be entered on both sides.
ContactFilter contactFilter(int32_t group, bool weapon) {
  constexpr uint32_t kAll = 0xFFFFFFFF;
  switch (group) {
    case GROUP_HERO:
      return weapon ? ContactFilter{HERO_WEAPON, ENEMY_PLANE}
                    : ContactFilter{HERO_PLANE, ENEMY_PLANE | ENEMY_WEAPON};
    case GROUP_ENEMY:
      return weapon ? ContactFilter{ENEMY_WEAPON, HERO_PLANE}
                    : ContactFilter{ENEMY_PLANE, HERO_PLANE | HERO_WEAPON};
    default:
      return {kAll, kAll};
  }
}

}  // namespace

RootNode::RootNode() : _handleSlot(EntityHandle::open(this)) {
  setClassType(CLASS_NODE);
  setAnchorPoint({0.5f, 0.5f});
}

// The slot is closed first, so handles stop naming this entity before its parts go.
RootNode::~RootNode() {
  EntityHandle::close(_handleSlot);
  if (_motionStreakModel) _motionStreakModel->removeFromParent();
}

// Owner, move mode, path index, draw node and game model are not touched here; they keep their
// last values until set again.
bool RootNode::onInit(int id) {
  _pauseActionTime = 0;
  _motionStreakOrigin = {};
  _shootspeed = 0;
  _firstInScene = false;
  _atk = _hp = _hpAll = 0;
  _armor = _lv = 0;
  _bloodBar = nullptr;
  _bloodBG = nullptr;
  _scanningR = _destoryR = 0;
  _targetRootNode = _trackRootNode = _beTrackRootNode = {};
  _isTrack = _invincible = _useEmitAngle = false;
  _rotateType = 0;
  _angleRecord = 0;
  _tmxdata = nullptr;
  return OrvoRef::onInit(id);
}

void RootNode::onReset(int id) {
  setScale(1);
  setRotation(0);
  setState(STATE_FINISHED);
  onInit(id);
  OrvoRef::onReset(id);
}

void RootNode::onExit() {
  // Set before recycle, which reads it to know that the parent is already taking this node out.
  setState(STATE_LEAVING);
  recycle();
  Node::onExit();
}

void RootNode::recycle() {
  if (!_poolManager) return;
  // Giving the entity to the pool and leaving the parent may each drop a reference; this one keeps
  // the object alive to the end of the function.
  const RefPtr<Node> keepAlive(this);
  _poolManager->recycle(this);
  // Whoever still refers to this life of the entity now finds nothing.
  EntityHandle::renew(_handleSlot);
  // The models are mostly plain pointers, so they are cleared before removeAllChildren can free
  // what they point to.
  forgetModels();
  _pauseActionTime = 0;
  removeAllChildren();
  if (getState() != STATE_LEAVING) removeFromParent();
  reset();
}

void RootNode::forgetModels() {
  _bloodBar = nullptr;
  _bloodBG = nullptr;
  // The streak lives in the model's layer, not under this node: it must go with the entity.
  if (_motionStreakModel) _motionStreakModel->removeFromParent();
  _motionStreakModel = nullptr;
  _spriteModel = nullptr;
  _spineAnimation = nullptr;
}

void RootNode::reset() {
  setEnterInfo("");
  setPlayInfo("");
  setExitInfo("");
  setScale(1);
  setRotation(0);
  _bloodBar = nullptr;
  _bloodBG = nullptr;
  removeAllRefrenceRootNode();
  OrvoRef::onReset(getID());
}

// Reads the class type and the present body, so both must be set beforehand: a body attached later
// gets no masks from this call.
void RootNode::setGroup(int32_t group) {
  OrvoRef::setGroup(group);
  const int32_t type = getClassType();
  const bool weapon = type == CLASS_BULLET || type == CLASS_LASER || type == CLASS_PROP;
  setPhysicsGroup(weapon ? GROUP_WEAPON : group);
  if (PhysicsBody* body = Node::getPhysicsBody()) {
    const ContactFilter filter = contactFilter(group, weapon);
    body->setCategoryBitmask(filter.category);
    body->setContactTestBitmask(filter.touches);
  }
}

void RootNode::setPhysicsGroup(int32_t group) {
  if (PhysicsBody* body = Node::getPhysicsBody()) body->setGroup(group);
}

void RootNode::setPhysicsBody(PhysicsBody* body) {
  Node::setPhysicsBody(SceneManager::getInstance()->IsPhysicsScene() ? body : nullptr);
}

// A box that still partly overlaps the visible area counts as inside.
bool RootNode::isOutScreen() const {
  return !getBoundingBox().intersectsRect(SceneManager::getInstance()->getRatioRect());
}

bool RootNode::isPointOutScreen() const {
  return !SceneManager::getInstance()->getRatioRect().containsPoint(getPosition());
}

namespace {

// hp + change, stopping at the ends of 64 bits.
int64_t hpPlus(int64_t hp, int64_t change) {
  int64_t sum = 0;
  // A sum overflows only when both terms share a sign, so the sign of the change tells which end
  // was passed.
  if (__builtin_add_overflow(hp, change, &sum)) return change > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

}  // namespace

void RootNode::beHurt(int64_t damage) {
  // INT64_MIN has no positive counterpart to negate to, so it is taken as the largest heal. With
  // 30 of 100 HP, damage of -90 gives 120, cut to 100 below.
  _hp = damage == INT64_MIN ? INT64_MAX : hpPlus(_hp, -damage);
  if (_hp <= 0) {
    _hp = 0;
    setState(STATE_DESTROYED);
  }
  if (_hp > _hpAll) _hp = _hpAll;
  updateBloodBar();
}

// Leaves the state alone: blood given to a destroyed entity does not revive it.
void RootNode::addBlood(int64_t amount) {
  _hp = std::min(_hpAll, hpPlus(_hp, amount));
  updateBloodBar();
}

// Whole percents, rounded down: 2 of 3 HP gives 200 / 3 = 66. A maximum of 0 gives 0 instead of a
// division by zero.
float RootNode::bloodPercent() const { return _hpAll == 0 ? 0 : static_cast<float>(_hp * 100 / _hpAll); }

void RootNode::updateBloodBar() {
  if (_bloodBar) _bloodBar->setPercent(bloodPercent());
}

// Shoot speed 2, attack 50 and maximum HP 300 give 400; current HP plays no part.
int64_t RootNode::getFC() const {
  return truncateTo<int64_t>(_shootspeed * static_cast<float>(_atk) + static_cast<float>(_hpAll));
}

// The radius is the other's, not this node's, and a distance equal to it counts as inside.
bool RootNode::inScanning(const RootNode* other) const {
  return other && getWorldPosition().distance(other->getWorldPosition()) <= other->getScanningR();
}

bool RootNode::inDestoryR(const RootNode* other) const {
  return other && other->isActive() &&
         getWorldPosition().distance(other->getWorldPosition()) <= other->getDestoryR();
}

void RootNode::addRefrenceRootNode(RootNode* node) { _refrenceRootNodes.emplace_back(node); }

// Takes out the first match only; a node added twice stays listed once.
void RootNode::removeRefrenceRootNode(RootNode* node) {
  const auto found = std::find(_refrenceRootNodes.begin(), _refrenceRootNodes.end(), EntityHandle(node));
  if (found != _refrenceRootNodes.end()) _refrenceRootNodes.erase(found);
}

void RootNode::removeAllRefrenceRootNode() {
  // One that has been recycled since belongs to someone else now. The list keeps its room for
  // this entity's next life.
  for (size_t i = 0; i < _refrenceRootNodes.size(); ++i) {
    if (RootNode* node = _refrenceRootNodes[i].get()) node->setState(STATE_DESTROYED);
  }
  _refrenceRootNodes.clear();
}

// Only stores the values and replaces any earlier callback; nothing is called here.
void RootNode::speedUp(float duration, float acceleration, const AccelerationEndCallback& callback) {
  setAtime(duration);
  setA(acceleration);
  accelerationEndCallback = callback;
}

void RootNode::speedDown(float duration, float acceleration, const AccelerationEndCallback& callback) {
  speedUp(duration, acceleration, callback);
}

}  // namespace orvo
