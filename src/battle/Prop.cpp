#include "battle/Prop.h"

#include <algorithm>
#include <utility>

#include "battle/GameModel.h"
#include "battle/PhysicsShapeCache.h"
#include "battle/SessionGameModel.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/effects/SkeletonAnimation.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

// The coins: they jump out of a kill and fall; the others drift.
constexpr int kLastCoin = 3;
// The coins that move freely: every other kind turns back at the screen's edges.
constexpr int kLastFreeCoin = 2;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpWidth = 200;
constexpr float kJumpDepth = 100;
constexpr float kSmallCoinScale = 0.3f;
constexpr float kDriftSpeed = 200;
constexpr float kRecoverSpeed = 150;
constexpr float kDown = 270;
// What rand() answers lies below this.
constexpr float kSystemRandRange = 2147483648.f;

constexpr int kScores[] = {10, 50, 100, 5};

bool isCoin(int id) { return id >= 0 && id <= kLastCoin; }

// rand() / 2^31, in [0, 1).
float systemUnit() { return static_cast<float>(Random::getInstance().systemRand()) / kSystemRandRange; }

}  // namespace

Prop::Prop() { setClassType(CLASS_PROP); }

void Prop::recycle() {
  if (!getPoolManager()) return;
  _score = 0;
  _letGo = false;
  setSkeletonAside();
  RootNode::recycle();
}

bool Prop::takeKit(int kind) {
  if (_kitKind == kind) return true;
  _kitKind = kind;
  _spareSkeleton = nullptr;
  PhysicsShapeCache::getInstance()->recycleBody(_bodyName, getPhysicsBody());
  setPhysicsBody(nullptr);
  _bodyName.clear();
  return false;
}

bool Prop::bounces() const { return !_letGo && (getID() < 0 || getID() > kLastCoin); }

void Prop::setPosition(float x, float y) {
  if (!bounces()) return RootNode::setPosition(x, y);
  const Vec2 old = getPosition();
  RootNode::setPosition(x, y);
  if (!isPointOutScreen()) return;
  // The step off the screen is undone, and the prop turns a quarter to the left, never
  // straight along an edge.
  RootNode::setPosition(old.x, old.y);
  const float turned = SceneManager::convertIn360(getAngle() + 90);
  float heading = turned;
  if (turned <= 5) {
    heading = 10;
  } else if (turned >= 85 && turned <= 95) {
    heading = 80;
  } else if (turned >= 175 && turned <= 185) {
    heading = 170;
  } else if (turned >= 355 && turned <= 360) {
    heading = 350;
  }
  setAngle(heading);
}

void Prop::setState(int32_t state) {
  RootNode::setState(state);
  if (state != STATE_COLLECTED) return;
  onDestroy();
  playUseAnimation();
}

void Prop::playUseAnimation() {
  GameModel* model = getGameModel() ? getGameModel() : sessionGameModel();
  if (model) model->addPropPickupEffect(this);
}

void Prop::onUpdate(float dt) {
  RootNode::onUpdate(dt);
  // A coin is not lost while it is still jumping out.
  if (!actions().findByTag(TAG_SCRIPT_ACTION) && isOutScreen()) setState(STATE_FINISHED);
}

void Prop::initPropInfo(const Vec2& point) {
  _letGo = false;
  setVisible(true);
  // Placed directly, not through the edge rule, and on the screen: a kill above the top edge
  // drops its pickups just inside it.
  const Rect& screen = SceneManager::getInstance()->getRatioRect();
  Node::setPosition({std::clamp(point.x, screen.getMinX(), screen.getMaxX()),
                     std::clamp(point.y, screen.getMinY(), screen.getMaxY())});
  setScale(1);
  const int id = getID();
  if (!isCoin(id)) {
    jumpCallback();
  } else {
    const float dx = (2 * systemUnit() - 1) * kJumpWidth;
    const float dy = (2 * systemUnit() - 1) * kJumpDepth;
    Random& random = Random::getInstance();
    const auto height = static_cast<float>(random.range(200, 300));
    Action* jump = act::sequence(
        {act::jumpBy(kJumpSeconds, {dx, dy}, height, 1), act::call([this] { jumpCallback(); })});
    jump->setTag(TAG_SCRIPT_ACTION);
    runAction(jump);
    setRotation(static_cast<float>(random.range(0, 360)));
    _score = kScores[id];
    if (id == kLastCoin) setScale(kSmallCoinScale);
  }
  if (SkeletonAnimation* skeleton = getSpineAnimation()) skeleton->setAnimation(0, "none", true);
}

void Prop::jumpCallback() {
  setState(STATE_ACTIVE);
  setActionType(0);
  Random& random = Random::getInstance();
  if (isCoin(getID())) {
    setAngle(kDown);
    setV(static_cast<float>(random.range(800, 1800)));
    setA(static_cast<float>(random.range(30, 80)));
  } else {
    setAngle(static_cast<float>(random.range(0, 360)));
    setV(kDriftSpeed);
  }
}

void Prop::changeNormalAnimation() { playAnimation(); }

void Prop::playAnimation() {
  if (SkeletonAnimation* skeleton = getSpineAnimation()) skeleton->setAnimation(0, "none", true);
}

void Prop::recover() {
  if (getID() >= 0 && getID() <= kLastFreeCoin) {
    setAngle(kDown);
    return;
  }
  setAngle(static_cast<float>(Random::getInstance().range(0, 360)));
  setV(kRecoverSpeed);
  setA(0);
}

bool Prop::speedUpCallback(float duration, float deceleration) {
  speedDown(duration, -deceleration, nullptr);
  return true;
}

}  // namespace orvo
