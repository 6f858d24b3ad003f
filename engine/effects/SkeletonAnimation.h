#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

// One animation set or queued on a track.
struct TrackEntry {
  using Listener = std::function<void(TrackEntry&)>;

  int track = 0;
  std::string animation;
  bool loop = false;
  float duration = 0;
  // Seconds it blends in from its predecessor.
  float mixDuration = 0;
  // Seconds played.
  double time = 0;
  // The predecessor's time at which a queued entry takes over.
  double startAfter = 0;
  // Called before the skeleton's own listeners.
  Listener onStart, onComplete, onEnd;
};

// A skeletal animation's timing and events. It has no bones: it draws its attachments, or
// where it names none, its bounding box as a tinted frame.
//
// A ".skel" file is JSON, and its ".atlas" must lie beside it:
//   {"bounds": [x, y, w, h], "skins": ["a", ...],
//    "animations": {"name": {"duration": seconds, "events": [{"time": seconds, "name": "hit"}]}},
//    "attachments": [{"image": file or "frame": sprite frame, "position": [x, y], "size": [w, h]}]}
// An attachment's position is its middle from the node's origin; it and the size are scaled
// like the bounds.
class SkeletonAnimation : public Node {
 public:
  // Logs and answers null for a missing or malformed file.
  static SkeletonAnimation* create(const std::string& skeleton, const std::string& atlas, float scale = 1.f) {
    return engine::create<SkeletonAnimation>(skeleton, atlas, scale);
  }
  using Node::init;
  bool init(const std::string& skeleton, const std::string& atlas, float scale);
  void onEnter() override;

  // Replaces the track's animation and queue; the entry starts at once. Both operations log
  // an unknown name and answer null. An entry is valid until it has ended.
  TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  // Queues behind the track's last entry: with delay 0 at the end of that entry's current
  // loop, with a positive delay that many seconds after that entry started.
  TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void clearTrack(int track);
  TrackEntry* getCurrent(int track) const;
  bool hasAnimation(const std::string& name) const { return !(*_data)["animations"][name].isNull(); }

  void setMix(const std::string& from, const std::string& to, float seconds) { _mixes[{from, to}] = seconds; }
  void setTimeScale(float scale) { _timeScale = scale; }
  float getTimeScale() const { return _timeScale; }
  // False for a skin the skeleton lacks.
  bool setSkin(const std::string& skin);
  const std::string& getSkin() const { return _skin; }

  // "Complete" fires at the end of every loop, "end" when an entry leaves its track.
  // A listener may change tracks or remove the node.
  void setStartListener(TrackEntry::Listener listener) { _onStart = std::move(listener); }
  void setCompleteListener(TrackEntry::Listener listener) { _onComplete = std::move(listener); }
  void setEndListener(TrackEntry::Listener listener) { _onEnd = std::move(listener); }
  void setEventListener(std::function<void(TrackEntry&, const std::string&)> listener) {
    _onEvent = std::move(listener);
  }

  // Runs every frame on stage; update(0) sets the first pose.
  void update(float dt);
  // The posed skeleton's box around the node's origin; empty before the first update.
  const Rect& getSkeletonBounds() const { return _bounds; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  using EntryPtr = std::shared_ptr<TrackEntry>;

  EntryPtr makeEntry(int track, const std::string& name, bool loop) const;
  void takeOver(const EntryPtr& previous, const EntryPtr& next);
  void advanceTrack(int track, double dt);
  void play(TrackEntry& entry, double dt);

  const Value* _data = &Value::Null;
  std::string _file;
  float _loadScale = 1;
  float _timeScale = 1;
  std::string _skin;
  Rect _bounds;
  std::map<std::pair<std::string, std::string>, float> _mixes;
  // The front of each queue is the entry playing.
  std::map<int, std::deque<EntryPtr>> _tracks;
  TrackEntry::Listener _onStart, _onComplete, _onEnd;
  std::function<void(TrackEntry&, const std::string&)> _onEvent;
};

}  // namespace engine
