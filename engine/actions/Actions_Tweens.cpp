/*
 * Makes the timed actions that move, scale, turn, fade, tint and animate a node. Most pass Tween a
 * begin function, which reads the node when the run starts and answers the function that sets its
 * state from the progress. An action can therefore be started again and measures from where the
 * node is by then. Relative moves share followOffsets and tolerate other movers, while moveTo
 * writes absolute positions.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {

namespace {

// Returns the target itself at 1, since the sum could miss it by a rounding error. A t above 1, as
// BackOut gives, goes past the target.
float mix(float from, float to, float t) { return t == 1.f ? to : from + (to - from) * t; }

uint8_t mixByte(uint8_t from, uint8_t to, float t) {
  // The clamp matters when easing overshoots: 200 to 255 at 1.1 comes to about 260, which would
  // wrap to a small value in a byte.
  return static_cast<uint8_t>(std::clamp(std::lround(mix(from, to, t)), 0L, 255L));
}

// Moves along offsetAt(progress), shifting the whole path by whatever else moved the node.
template <typename Offset>
Tween* followOffsets(float duration, Offset offsetAt) {
  return make<Tween>(duration, [offsetAt = std::move(offsetAt)](Node& node) {
    // The inner function refers to the offsetAt stored in the outer one, so it must not outlive
    // it; Tween keeps both side by side.
    return
        [&offsetAt, origin = node.getPosition(), last = node.getPosition()](Node& target, float t) mutable {
          // If the last call left the node at x 10 and something else moved it to 13, the origin
          // shifts by 3. Two relative moves on one node thus add up.
          origin += target.getPosition() - last;
          last = origin + offsetAt(t);
          target.setPosition(last);
        };
  });
}

Tween::Apply scaleBetween(const Vec2& from, const Vec2& to) {
  return [=](Node& target, float t) { target.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t)); };
}

Tween::Apply turn(float from, float degrees) {
  return [=](Node& target, float t) { target.setRotation(from + degrees * t); };
}

// Point on a cardinal spline through the points, with equal progress for each segment. Three
// points at progress 0.75 give along 1.5, so the result lies midway through the second segment. A
// tension of 1 makes the tangents zero and the segments straight.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 0) return {};
  const float along = progress * static_cast<float>(last);
  const int segment = static_cast<int>(along);
  // Clamping repeats the end points where a neighbour is missing, and at progress 1, where segment
  // equals last, it keeps the index inside the list.
  const auto at = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
  // Hermite form: the ends of the segment and the tangents there.
  const float s = (1 - tension) / 2;
  const float t = along - static_cast<float>(segment), t2 = t * t, t3 = t2 * t;
  return at(0) * (2 * t3 - 3 * t2 + 1) + at(1) * (3 * t2 - 2 * t3) +
         (at(1) - at(-1)) * (s * (t3 - 2 * t2 + t)) + (at(2) - at(0)) * (s * (t3 - t2));
}

// Shows its frames in turn over its length. The frames live in the action and its functions hold
// only pointers, which fit in a function's own room: neither making nor starting one asks the
// heap for more than the frame list.
class FrameRun final : public Tween {
 public:
  // The base is built before _frames, so frames.size() is read ahead of the move. The captured
  // this is used only at start, when _frames exists.
  FrameRun(PoolVector<SpriteFrame> frames, float delayPerFrame)
      : Tween(delayPerFrame * static_cast<float>(frames.size()), [this](Node& node) { return begin(node); }),
        _frames(std::move(frames)) {}

 private:
  Apply begin(Node& node) const {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // With no sprite or no frames the tween changes nothing but still lasts its full length.
    if (!sprite || _frames.empty()) return nullptr;
    return [frames = &_frames, sprite](Node&, float t) {
      const int count = static_cast<int>(frames->size());
      // Of four frames, 0.6 shows index 2; progress 1 gives index 4, which the clamp brings back
      // to 3.
      sprite->setSpriteFrame((*frames)[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
    };
  }

  PoolVector<SpriteFrame> _frames;
};

}  // namespace

Tween* moveBy(float duration, const Vec2& delta) {
  return followOffsets(duration, [delta](float t) { return delta * t; });
}

Tween* jumpBy(float duration, const Vec2& delta, float height, int jumps) {
  return followOffsets(duration, [=](float t) {
    // hop is the progress within one jump, and 4 * hop * (1 - hop) peaks at 1 halfway. With two
    // jumps the first top is at t 0.25, and at t 1 hop is 0, so the node lands on delta.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
    return delta * t + Vec2(0, height * 4 * hop * (1 - hop));
  });
}

// A cubic curve whose first control point is the node's own place, hence zero and left out of the
// sum. The other points are offsets from there.
Tween* bezierBy(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
  return followOffsets(duration, [=](float t) {
    const float u = 1 - t;
    return control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + end * (t * t * t);
  });
}

// The points are offsets from the node's place at start, so a first point other than zero
// displaces it at once.
Tween* splineBy(float duration, std::vector<Vec2> points, float tension) {
  return followOffsets(
      duration, [points = std::move(points), tension](float t) { return splinePoint(points, tension, t); });
}

Tween* moveTo(float duration, const Vec2& position) {
  return make<Tween>(duration, [to = position](Node& node) {
    return [from = node.getPosition(), to](Node& target, float t) {
      target.setPosition({mix(from.x, to.x, t), mix(from.y, to.y, t)});
    };
  });
}

Tween* scaleTo(float duration, float x, float y) {
  return make<Tween>(duration, [=](Node& node) {
    return scaleBetween({node.getScaleX(), node.getScaleY()}, {x, y});
  });
}

Tween* scaleBy(float duration, float x, float y) {
  return make<Tween>(duration, [=](Node& node) {
    const Vec2 from(node.getScaleX(), node.getScaleY());
    return scaleBetween(from, {from.x * x, from.y * y});
  });
}

Tween* rotateTo(float duration, float degrees) {
  return make<Tween>(duration, [=](Node& node) {
    // The remainder lies within -180 to 180, which gives the shorter way round: from 350 to 10 it
    // is 20, and the rotation ends at 370.
    return turn(node.getRotation(), std::remainder(degrees - node.getRotation(), 360.f));
  });
}

Tween* rotateBy(float duration, float degrees) {
  return make<Tween>(duration, [=](Node& node) { return turn(node.getRotation(), degrees); });
}

Tween* fadeTo(float duration, uint8_t opacity) {
  return make<Tween>(duration, [opacity](Node& node) {
    return [from = node.getOpacity(), opacity](Node& target, float t) {
      target.setOpacity(mixByte(from, opacity, t));
    };
  });
}

Tween* tintTo(float duration, const Color3B& color) {
  return make<Tween>(duration, [to = color](Node& node) {
    return [from = node.getColor(), to](Node& target, float t) {
      target.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
    };
  });
}

Tween* animate(PoolVector<SpriteFrame> frames, float delayPerFrame) {
  return make<FrameRun>(std::move(frames), delayPerFrame);
}

// Without a begin function the tween only lets time pass.
Tween* delay(float duration) { return make<Tween>(duration, nullptr); }

}  // namespace engine::act
