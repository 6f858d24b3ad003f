/*
 * Moves and turns a RootNode. onUpdate passes the displacement from onRun to setPosition, which
 * records the direction travelled in _angleRecord, turns the picture if the rotate type asks for
 * it and carries the streak along. Emissions and scripts run as actions instead; when an emission
 * ends, the recorded direction becomes the node's angle unless _useEmitAngle is set. Angles are in
 * degrees from the x axis, and a picture that follows the direction gets 90 minus that angle as
 * its rotation.
 */
#include <cmath>
#include <utility>

#include "battle/EaseType.h"
#include "battle/GameFactory.h"
#include "battle/RootNode.h"
#include "battle/ShootInfo.h"
#include "engine/actions/Actions.h"
#include "engine/math/PortableMath.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

// 180 divided by pi.
constexpr float kDegreesPerRadian = 57.29578f;
// A step shorter than this does not change the heading the node faces.
constexpr float kTurningDistance = 2;
// Degrees per call of angleTo, whatever time has passed between calls.
constexpr float kTurnPerStep = 5;
// Displacements closer to zero than this (2^-23) move nothing.
constexpr float kStill = 1.1920929e-07f;

}  // namespace

void RootNode::onUpdate(float dt) {
  const Vec2 d = onRun(dt);
  if (std::fabs(d.x) >= kStill || std::fabs(d.y) >= kStill)
    setPosition(getPosition().x + d.x, getPosition().y + d.y);
  // Counts a timed pause down: 0.05 s at steps of 0.016 s ends in the fourth step. A pause of zero
  // or less starts no countdown and lasts until resumeAction is called.
  if (_pauseActionTime > 0) {
    _pauseActionTime -= dt;
    if (_pauseActionTime <= 0) resumeAction(-1);
  }
}

void RootNode::setPosition(float x, float y) {
  // Measured against the old position, so Node::setPosition has to stay last. A step of (0, 10)
  // records 90 and gives rotation 0; a step of (3, 0) records 0 and gives rotation 90.
  const Vec2 d = Vec2(x, y) - getPosition();
  if (d.length() >= kTurningDistance) _angleRecord = portableAtan2(d.y, d.x) * kDegreesPerRadian;
  if (_rotateType == 4 || _autoRotate) setRotation(90 - _angleRecord);
  // Type 5 follows the direction only outside an emission, since initEmitAction sets the action
  // type to 1 and emitActionCallback sets it back to 0.
  if (_rotateType == 5 && getActionType() == 0) setRotation(90 - _angleRecord);
  if (_motionStreakModel) {
    if (Node* point = getChildByTag(TAG_STREAK_POINT)) {
      const Vec2 world = point->getWorldPosition();
      // The streak lives under another parent, so the point's world position is converted into
      // that parent's space.
      Node* layer = _motionStreakModel->getParent();
      _motionStreakModel->setPosition(layer ? layer->convertToNodeSpace(world) : world);
    }
  }
  Node::setPosition(Vec2(x, y));
}

void RootNode::onEnter() {
  Node::onEnter();
  // Entering the stage runs the node again, whatever paused it in an earlier life.
  _nodePaused = false;
}

// The streak is no child of this node and is paused by hand. _nodePaused is kept so that a timed
// action pause running out meanwhile does not set the actions going.
void RootNode::pause() {
  Node::pause();
  _nodePaused = true;
  if (_motionStreakModel) _motionStreakModel->pause();
  if (Node* particles = getChildByTag(TAG_PARTICLE)) particles->pause();
}

void RootNode::resume() {
  Node::resume();
  _nodePaused = false;
  if (_motionStreakModel) _motionStreakModel->resume();
  if (Node* particles = getChildByTag(TAG_PARTICLE)) particles->resume();
}

void RootNode::pauseAction(float seconds) {
  actions().setPaused(true);
  _pauseActionTime = seconds;
}

void RootNode::resumeAction(float) {
  _pauseActionTime = 0;
  // Ending the action pause must not wake a node that is itself paused or off the stage; its
  // actions then stay paused.
  actions().setPaused(_nodePaused || !isRunning());
}

float RootNode::headingTo(const RootNode* target) const {
  // World positions, so the two nodes may have different parents.
  const Vec2 d = target->getWorldPosition() - getWorldPosition();
  return SceneManager::convertIn360(portableAtan2(d.y, d.x) * kDegreesPerRadian);
}

void RootNode::moveTo(const RootNode* target) {
  if (target) setAngle(headingTo(target));
}

float RootNode::countDifferAngle(float target, float current) const {
  const float direct = target - current, around = target + 360 - current;
  return std::fabs(direct) <= std::fabs(around) ? direct : around;
}

// Turns by at most 5 degrees and lands exactly on the heading once it is that near: from 80
// towards 90 the angle goes to 85, then to 90.
void RootNode::angleTo(const RootNode* target) {
  if (!target) return;
  const float heading = headingTo(target);
  const float turn = countDifferAngle(heading, getAngle());
  if (std::fabs(turn) > kTurnPerStep) {
    setAngle(getAngle() + (turn >= 0 ? kTurnPerStep : -kTurnPerStep));
  } else {
    setAngle(heading);
  }
}

void RootNode::rotateTo(const RootNode* target) {
  if (target) setRotation(headingTo(target));
}

// Stretches the node along its own y axis until it reaches the target: with _scanningR 200 and a
// distance of 300 the scale is 1.5.
void RootNode::rotateAndScaleTo(const RootNode* target) {
  if (!target) return;
  // A node without a reach cannot be stretched to anything.
  if (_scanningR > 0) setScaleY(getWorldPosition().distance(target->getWorldPosition()) / _scanningR);
  setRotation(90 - headingTo(target));
}

void RootNode::initRotateAction() {
  if (_rotateType != 3) return;
  // One turn takes half a second. The sign of the present rotation picks the direction, and zero
  // counts as negative.
  runAction(act::repeatForever(act::rotateBy(0.5f, getRotation() > 0 ? 360.f : -360.f)));
}

void RootNode::initEmitAction(const ShootInfo& info) {
  Action* motion = nullptr;
  switch (info.type) {
    case 1:
      motion = GameFactory::getInstance()->produceActionByPath(info.pathId, info.duration, info.ease,
                                                               info.repeat, 1.0f);
      break;
    case 3:
      motion = act::moveBy(info.duration, {info.moveX, info.moveY});
      break;
    case 8:
      motion = act::repeat(withEase(act::moveBy(info.duration, {info.moveX, info.moveY}), info.ease),
                           static_cast<unsigned>(info.repeat));
      break;
    default:
      break;
  }
  // Without a motion (another type, or no such flight path) the emission ends at once.
  if (!motion) return emitActionCallback();
  // Marks the emission as under way until the call at the end of the sequence clears it.
  setActionType(1);
  Action* emission = act::sequence({motion, act::call([this] { emitActionCallback(); })});
  emission->setTag(TAG_EMIT_ACTION);
  runAction(emission);
}

void RootNode::runScript(const std::string& info, std::function<void()> end) {
  Action* script = GameFactory::getInstance()->produceActionByString(info, act::call(std::move(end)), this);
  script->setTag(TAG_SCRIPT_ACTION);
  runAction(script);
}

bool RootNode::isEmitAction() const { return actions().findByTag(TAG_EMIT_ACTION) != nullptr; }

// Reached at the end of the motion, or directly from initEmitAction when there is none, so the
// action type is 0 afterwards either way.
void RootNode::emitActionCallback() {
  if (!_useEmitAngle) setAngle(_angleRecord);
  setActionType(0);
}

}  // namespace orvo
