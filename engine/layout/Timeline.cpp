/*
 * Plays keyframe animations on a node tree. Choosing an animation only notes its range and speed;
 * its tracks are bound to nodes by the first advance after that, when the target is known. Each
 * advance moves the clock, sets every track's value for the current frame and, at the end, runs
 * the callbacks and either wraps round or finishes.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/layout/NodeProperties.h"

namespace engine {

namespace {

constexpr double kFramesPerSecond = 60;

using Setter = void (*)(Node&, const Vec2&);

Setter setterFor(const std::string& property) {
  if (property == "position") return [](Node& node, const Vec2& v) { node.setPosition(v); };
  if (property == "scale") return [](Node& node, const Vec2& v) { node.setScale(v.x, v.y); };
  if (property == "rotation") return [](Node& node, const Vec2& v) { node.setRotation(v.x); };
  if (property == "visible") return [](Node& node, const Vec2& v) { node.setVisible(v.x != 0); };
  if (property != "opacity") return nullptr;
  // The clamp is needed because a backOut ease overshoots its end value, and converting a float
  // outside the byte's range is undefined.
  return
      [](Node& node, const Vec2& v) { node.setOpacity(static_cast<uint8_t>(std::clamp(v.x, 0.f, 255.f))); };
}

Ease easeNamed(const std::string& name) {
  if (name == "sineIn") return Ease::SineIn;
  if (name == "sineOut") return Ease::SineOut;
  if (name == "sineInOut") return Ease::SineInOut;
  return name == "backOut" ? Ease::BackOut : Ease::Linear;
}

}  // namespace

void Timeline::play(const std::string& name, bool loop) {
  const Value& animation = _animations[name];
  _name = name;
  // An unknown name has no length and must not loop, or it would reach its end at every advance.
  _loop = loop && hasAnimation(name);
  _startFrame = animation["start"].asInt();
  _endFrame = std::max(_startFrame, animation["end"].asInt());
  _speed = animation["speed"].asFloat() > 0 ? animation["speed"].asFloat() : 1.f;
  _framesPlayed = 0;
  // Makes the next advance bind anew, and tells one in progress that a callback has switched
  // animations.
  _bound = false;
}

void Timeline::start(Node& target) {
  _framesPlayed = 0;
  _bound = true;
  _tracks.clear();
  for (const Value& track : _animations[_name]["tracks"].asValueVector()) bind(target, track);
}

void Timeline::bind(Node& target, const Value& description) {
  Node* node = &target;
  for (const std::string& name : split(description["target"].asString(), "/")) {
    if (!name.empty()) node = descendantNamed(node, name);
  }
  const std::string property = description["property"].asString();
  // A null node stands for the target itself, which `advance` passes in. A path that was not found
  // is told apart below by the local `node`.
  Track track{node == &target ? nullptr : node, setterFor(property), property == "visible", {}};
  for (const Value& key : description["keys"].asValueVector()) {
    track.keys.push_back({key["frame"].asFloat(), readPair(key["value"]), easeNamed(key["ease"].asString())});
  }
  if (node && track.apply && !track.keys.empty()) _tracks.push_back(std::move(track));
}

// Needs at least one key, which `bind` ensures, and keys in frame order. With 10 at frame 0 and 30
// at frame 20, a linear ease gives 15 at frame 5. The divisor is never zero, as `next` lies after
// `frame` and `last` does not.
Vec2 Timeline::Track::valueAt(float frame) const {
  const auto next =
      std::find_if(keys.begin(), keys.end(), [frame](const Key& key) { return key.frame > frame; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || stepped) return last.value;
  return last.value +
         (next->value - last.value) * applyEase(last.ease, (frame - last.frame) / (next->frame - last.frame));
}

std::optional<double> Timeline::advance(Node& target, double dt) {
  if (!_bound) start(target);
  const double span = static_cast<double>(_endFrame) - _startFrame;
  _framesPlayed += dt * kFramesPerSecond * _speed;
  // The tolerance absorbs rounding in the summed time steps, which could otherwise delay the end
  // by one advance.
  const bool atEnd = _framesPlayed >= span - kTimeTolerance * kFramesPerSecond;
  const auto frame = static_cast<float>(atEnd ? _endFrame : _startFrame + _framesPlayed);
  for (const Track& track : _tracks) track.apply(track.node ? *track.node : target, track.valueAt(frame));
  if (!atEnd) return std::nullopt;

  // Carries the overshoot into the next round: 32 frames played of 30 leave 2. The max lifts a
  // value just short of the span, which would otherwise reach the end again at once.
  _framesPlayed = span > 0 ? std::fmod(std::max(_framesPlayed, span), span) : 0;
  // Called through a copy, so a callback may replace itself while it runs.
  if (const auto onLastFrame = _lastFrameCallback) onLastFrame();
  if (const auto onEnd = _endCallbacks[_name]) onEnd();
  // A callback may have chosen another animation to play on with.
  return _loop || !_bound ? std::nullopt : std::optional(0.0);
}

}  // namespace engine
