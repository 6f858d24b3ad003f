#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

// Plays one of a layout file's named animations on the node it is run on (see LayoutLoader.h).
class Timeline : public Action {
 public:
  // Every timeline starts with this action tag, so that a node's timelines can be stopped together.
  static constexpr int kTag = -200;

  // The description belongs to the document cache.
  explicit Timeline(const Value& animations) : _animations(animations) { setTag(kTag); }

  bool hasAnimation(const std::string& name) const { return !_animations[name].isNull(); }
  // Chooses the animation to run. An unknown name has no frames and ends at its first step.
  void play(const std::string& name, bool loop);
  int getStartFrame() const { return _startFrame; }
  int getEndFrame() const { return _endFrame; }
  float getTimeSpeed() const { return _speed; }

  // Both fire each time the last frame is reached, and may remove the node.
  void setAnimationEndCallback(const std::string& name, std::function<void()> callback) {
    _endCallbacks[name] = std::move(callback);
  }
  void setLastFrameCallback(std::function<void()> callback) { _lastFrameCallback = std::move(callback); }

  void start(Node& target) override;
  std::optional<double> advance(Node& target, double dt) override;

 private:
  struct Key {
    float frame;
    Vec2 value;
    Ease ease;
  };
  struct Track {
    // Null for the node the timeline runs on, which holds the timeline and so cannot be held by it.
    RefPtr<Node> node;
    void (*apply)(Node&, const Vec2&);
    bool stepped;
    std::vector<Key> keys;

    Vec2 valueAt(float frame) const;
  };

  void bind(Node& target, const Value& description);

  const Value& _animations;
  std::string _name;
  bool _loop = false;
  int _startFrame = 0;
  int _endFrame = 0;
  float _speed = 1;

  bool _bound = false;
  double _framesPlayed = 0;
  std::vector<Track> _tracks;
  std::map<std::string, std::function<void()>> _endCallbacks;
  std::function<void()> _lastFrameCallback;
};

}  // namespace engine
