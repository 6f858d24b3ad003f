/*
 * Integrates an entity's free flight one step at a time. onRun checks the action type and hands
 * over to countMove, which first ends a timed acceleration that has run out, then updates speed
 * and heading, then turns them into a displacement.
 */
#include "battle/OrvoRef.h"

#include <utility>

#include "engine/math/PortableMath.h"

namespace orvo {

bool OrvoRef::onInit(int id) {
  reset(id);
  return true;
}

void OrvoRef::onReset(int id) { reset(id); }

void OrvoRef::reset(int id) {
  _id = id;
  _model = 0;
  _state = STATE_RESET;
  _actionState = 0;
  _angle = _rotate = _v = _a = _angleA = _atime = _atimeRec = _angleAtime = _angleAtimeRec = 0;
  accelerationEndCallback = nullptr;
  // Not 0, so onRun holds the entity still until the type is set.
  _actionType = -1;
  _resType = -1;
  _resId = -1;
}

engine::Vec2 OrvoRef::onRun(float dt) {
  if (getActionType() != 0) return {};
  const MoveStep step = countMove(dt);
  return {step.dx, step.dy};
}

OrvoRef::MoveStep OrvoRef::countMove(float dt) {
  if (_atime != 0) {
    _atimeRec += dt;
    if (_atimeRec >= _atime) {
      const float duration = _atime, acceleration = _a;
      // Copied and cleared before the callback runs, so that an acceleration and duration it sets
      // survive.
      _a = _atime = _atimeRec = 0;
      if (accelerationEndCallback) {
        // The callback may replace itself: the one running lives until it returns.
        AccelerationEndCallback running = std::move(accelerationEndCallback);
        accelerationEndCallback = nullptr;
        running(duration, acceleration);
        if (!accelerationEndCallback) accelerationEndCallback = std::move(running);
      }
    }
  }
  // Added per step, not scaled by dt: with v 100, a 10 and dt 0.5 the step covers 110 * 0.5 = 55
  // points.
  _v += _a;
  _angle += _angleA;
  const float distance = _v * dt;
  const float radians = engine::degreesToRadians(_angle);
  return {distance * engine::portableCos(radians), distance * engine::portableSin(radians), distance};
}

}  // namespace orvo
