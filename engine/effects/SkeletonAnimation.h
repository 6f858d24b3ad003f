#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/effects/SkeletonData.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonAtlas;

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

// A skeletal animation: a tree of bones posed by the animations playing on its tracks, and
// slots on the bones that each show one attachment of the skin. A skeleton without slots
// draws its bounding box as a tinted frame.
//
// A ".skel" file is JSON, and its ".atlas" must lie beside it:
//   {"bounds": [x, y, w, h],
//    "bones": [BONE, ...], "slots": [SLOT, ...],
//    "skins": {"default": SKIN, "name": SKIN, ...},
//    "animations": {"name": ANIMATION, ...}}
// BONE: {"name": n, "parent": bone, "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
//   Its setup pose, relative to its parent (listed before it); a bone without a parent hangs
//   from the node's origin. Angles are degrees, counter-clockwise.
// SLOT: {"name": n, "bone": bone, "attachment": name, "color": "rrggbbaa", "blend": "additive"}
//   Slots draw in their order, each its attachment (none when left out) tinted by its colour;
//   "blend" is "alpha" by default.
// SKIN: {"slot": {"attachment name": {"image": file or "frame": sprite frame,
//                                     "x": 0, "y": 0, "rotation": 0, "width": w, "height": h}}}
//   The attachment's middle in its bone's space; without a width and height, the picture's own.
//   A skin set by setSkin shows its attachments where it has them, the default skin's elsewhere.
//   An "image" is cut from the atlas's pages where the atlas holds it (SkeletonAtlas.h), and is
//   the file of that name elsewhere.
// ANIMATION: {"duration": seconds, "events": [{"time": seconds, "name": "hit"}, ...],
//   "bones": {"bone": {"rotate": [{"time": t, "angle": a, "curve": C}, ...],
//                      "translate": [{"time": t, "x": x, "y": y, "curve": C}, ...],
//                      "scale": [{"time": t, "x": x, "y": y, "curve": C}, ...]}},
//   "slots": {"slot": {"attachment": [{"time": t, "name": attachment or null}, ...],
//                      "color": [{"time": t, "color": "rrggbbaa", "curve": C}, ...]}}}
//   Keys are in time order. A rotation or translation adds to the bone's setup pose, a scale
//   multiplies it; a colour replaces the slot's. Before its first key and after its last a
//   timeline holds that key's value. C shapes the way to the next key: linear when left out,
//   "stepped" (the value holds until the next key), or [x1, y1, x2, y2], a bezier curve of
//   time to value from (0, 0) to (1, 1) in shares of the way.
// Tracks pose in the order of their numbers, a later one over an earlier one where both key
// the same property. An animation taking over a track with a mix blends from the pose of the
// moment it took over to its own over the mix's seconds. Positions and sizes are scaled by
// the scale the skeleton is made with, and so are the bounds.
class SkeletonAnimation : public Node {
 public:
  // Logs and answers null for a missing or malformed file.
  static SkeletonAnimation* create(const std::string& skeleton, const std::string& atlas, float scale = 1.f) {
    return engine::create<SkeletonAnimation>(skeleton, atlas, scale);
  }
  // The skeleton of `path` + ".skel" with the pictures of `path` + ".atlas". The two names are
  // built in room kept from call to call: making another skeleton of a kind asks the heap for
  // nothing.
  static SkeletonAnimation* createNamed(const std::string& path, float scale = 1.f);
  // Reads and parses the skeleton file now, so that the first skeleton made of it reads nothing.
  static void preload(const std::string& skeleton);

  SkeletonAnimation();
  ~SkeletonAnimation() override;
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
  // As it was made: no track plays, no listener is set, the default skin, time scale 1; the
  // mixes stay. Nothing is told.
  void restart();
  // The skeleton file it was made from.
  const std::string& getFile() const { return *_file; }
  TrackEntry* getCurrent(int track) const;
  bool hasAnimation(const std::string& name) const { return _data->findAnimation(name) >= 0; }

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

  // Runs every frame on stage; update(0) readies the bounds. The pose is worked out when it is
  // drawn or asked for, and when a mix begins.
  void update(float dt);
  // The skeleton's box around the node's origin, as its file gives it; empty before the first update.
  const Rect& getSkeletonBounds() const { return _bounds; }
  // The posed bone's transform to the node's space; null for a bone the skeleton lacks.
  const AffineTransform* findBoneTransform(const std::string& bone);

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  using EntryPtr = std::shared_ptr<TrackEntry>;
  // What a skeleton keeps comes from the block pool: a skeleton made after another was freed
  // takes over its memory (see BlockPool).
  template <typename Key, typename Value>
  using PoolMap = std::map<Key, Value, std::less<Key>, PoolAllocator<std::pair<const Key, Value>>>;
  struct SlotPose {
    int attachment = -1;
    Color4F color;
  };
  // What a track plays, and the pose it blends from while it mixes in.
  struct TrackPose {
    int animation = -1;
    int previous = -1;
    PoolVector<SkeletonData::BonePose> bonesFrom;
    PoolVector<SlotPose> slotsFrom;
  };

  using Queue = PoolVector<EntryPtr>;

  EntryPtr makeEntry(int track, const std::string& name, bool loop);
  // Keeps the queue's entries for the next ones made, and empties it.
  void retire(Queue& queue);
  void takeOver(const EntryPtr& previous, const EntryPtr& next);
  void advanceTrack(int track, double dt);
  void play(TrackEntry& entry, double dt);
  void ensurePosed();
  void pose();
  void apply(const SkeletonData::Animation& animation, float time);
  void blend(const TrackPose& track, int animation, float share);
  void drawBoundingBox(Renderer& renderer, const AffineTransform& transform);

  // Read once per file and shared by every skeleton made from it.
  std::shared_ptr<const SkeletonData> _data;
  const SkeletonAtlas* _atlas = nullptr;
  // Shared by every skeleton of the file (see interned).
  const std::string* _file;
  float _loadScale = 1;
  float _timeScale = 1;
  std::string _skin;
  int _skinIndex = 0;
  // The pose, sized once, when the file is read; worked out again only when it is out of date.
  bool _posed = false;
  PoolVector<SkeletonData::BonePose> _bones;
  PoolVector<AffineTransform> _boneTransforms;
  PoolVector<SlotPose> _slots;
  // Per bone (rotation, translation, scale) and slot (colour): whether a mixing track blends it.
  PoolVector<bool> _blended;
  PoolMap<int, TrackPose> _trackPoses;
  Rect _bounds;
  std::map<std::pair<std::string, std::string>, float> _mixes;
  // The front of each queue is the entry playing.
  PoolMap<int, Queue> _tracks;
  // Entries that have left their tracks; one that nothing else holds serves again.
  PoolVector<EntryPtr> _spareEntries;
  TrackEntry::Listener _onStart, _onComplete, _onEnd;
  std::function<void(TrackEntry&, const std::string&)> _onEvent;
};

}  // namespace engine
