#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/Tween.h"
#include "engine/base/BlockPool.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/math/Geometry.h"

namespace engine::act {

// Every action is made autoreleased; Node::runAction keeps it. Durations are seconds.

// Relative motion adds to wherever the node is, so these stack with one another and
// with setPosition. Every step goes through the node's virtual position setter.
Tween* moveBy(float duration, const Vec2& delta);
Tween* jumpBy(float duration, const Vec2& delta, float height, int jumps);
// A cubic curve from the node's position; the three points are relative to it.
Tween* bezierBy(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
// A cardinal spline through points relative to the node's position, equal time per segment.
Tween* splineBy(float duration, std::vector<Vec2> points, float tension);

Tween* moveTo(float duration, const Vec2& position);
Tween* scaleTo(float duration, float x, float y);
inline Tween* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }
Tween* scaleBy(float duration, float x, float y);
// Degrees clockwise; rotateTo takes the shorter way round.
Tween* rotateTo(float duration, float degrees);
Tween* rotateBy(float duration, float degrees);
Tween* fadeTo(float duration, uint8_t opacity);
inline Tween* fadeIn(float duration) { return fadeTo(duration, 255); }
inline Tween* fadeOut(float duration) { return fadeTo(duration, 0); }
Tween* tintTo(float duration, const Color3B& color);
// Shows the frames one after another on a sprite.
Tween* animate(PoolVector<SpriteFrame> frames, float delayPerFrame);

Tween* delay(float duration);
// Takes no time. The function may remove and free the node.
Action* call(std::function<void()> function);
Action* removeSelf();

// Time left over from one step goes to the next, so a trailing call runs in the frame
// its predecessor ends. Null entries are skipped.
Action* sequence(const std::vector<Action*>& steps);
// The same for a list written out, without a vector made for it.
Action* sequence(std::initializer_list<Action*> steps);
// Runs all together and ends with the last.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
Action* speed(Action* action, float factor);

}  // namespace engine::act
