/*
 * Plays skeleton animations on numbered tracks and draws the resulting pose. Each track holds a
 * queue whose front entry plays; setAnimation replaces the queue, addAnimation appends to it, and
 * takeOver records the change for blending and tells the listeners. update only moves time on and
 * clears _posed; ensurePosed computes bones and slots when drawing, a bone query or a mix needs
 * them. Listeners run in the midst of this and may change tracks, so entries are held by shared
 * pointers and queues are looked at anew afterwards. A few retired entries are kept for reuse.
 */
#include "engine/effects/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAtlas.h"
#include "engine/files/DocumentCache.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace engine {

namespace {

// More than a skeleton's tracks ever drop at once.
constexpr size_t kSpareEntries = 8;

// Takes copies, since a listener may replace itself.
void notify(TrackEntry& entry, TrackEntry::Listener own, TrackEntry::Listener shared) {
  // The entry's own listener runs before the shared one. The caller has to hold the entry, as a
  // listener may clear its track.
  if (own) own(entry);
  if (shared) shared(entry);
}

// Whole passes through the animation by that time.
double passesAt(const TrackEntry& entry, double time) {
  // An animation of 2 seconds at time 5 has 2 passes when looped and 1 when not. The tolerance
  // counts a pass whose summed steps fall just short of its end.
  const double passes = std::floor((time + kTimeTolerance) / entry.duration);
  return entry.loop ? passes : std::min(passes, 1.0);
}

// A skeleton file read once. A file that does not read is not kept, and is logged each time.
std::shared_ptr<const SkeletonData> readSkeleton(const Value& file, std::string& error) {
  DocumentCache& documents = DocumentCache::getInstance();
  if (auto kept = documents.parsed<SkeletonData>(file)) return kept;
  auto data = std::make_shared<SkeletonData>();
  if (!data->read(file, error)) return nullptr;
  documents.keepParsed<SkeletonData>(file, data);
  return data;
}

const std::shared_ptr<const SkeletonData>& noSkeleton() {
  static const auto none = std::make_shared<const SkeletonData>();
  return none;
}

}  // namespace

void SkeletonAnimation::preload(const std::string& skeleton) {
  const Value& file = DocumentCache::getInstance().json(skeleton);
  if (std::string error; !file.isNull()) readSkeleton(file, error);
}

SkeletonAnimation* SkeletonAnimation::createNamed(const std::string& path, float scale) {
  thread_local std::string skeleton, atlas;
  skeleton.assign(path).append(".skel");
  atlas.assign(path).append(".atlas");
  return create(skeleton, atlas, scale);
}

// The empty skeleton keeps _data from being null, so it can be read without a check before init or
// after a failed one.
SkeletonAnimation::SkeletonAnimation() : _data(noSkeleton()), _file(&interned({})) {}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(const std::string& skeleton, const std::string& atlas, float scale) {
  const Value& file = DocumentCache::getInstance().json(skeleton);
  _file = &interned(skeleton);
  _loadScale = scale;
  if (file.isNull()) return false;
  std::string error;
  std::shared_ptr<const SkeletonData> data = readSkeleton(file, error);
  if (!data) {
    logAssetError(skeleton, error);
    return false;
  }
  const SkeletonAtlas& pictures = SkeletonAtlas::of(atlas);
  if (!pictures.exists()) {
    logAssetError(atlas, "file not found");
    return false;
  }
  // Set only once both files are there, so that a failure leaves the empty skeleton.
  _data = std::move(data);
  _atlas = &pictures;
  _bones.resize(_data->bones.size());
  _boneTransforms.resize(_data->bones.size());
  _slots.resize(_data->slots.size());
  // Three flags per bone, for rotation, translation and scale, then one per slot for its colour:
  // with 2 bones, the colour of slot 1 is flag 7.
  _blended.resize(_data->bones.size() * 3 + _data->slots.size());
  return true;
}

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  timers().schedule("skeleton", 0, [this](float dt) { update(dt); });
}

SkeletonAnimation::EntryPtr SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop) {
  if (!hasAnimation(name)) {
    logAssetError(*_file, "no animation \"" + name + "\"");
    return nullptr;
  }
  EntryPtr entry;
  // A spare that someone still holds, such as a caller up the stack in the midst of a listener,
  // must not be overwritten; a count of 1 means the list alone owns it.
  if (!_spareEntries.empty() && _spareEntries.back().use_count() == 1) {
    entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    // As a new one, its name keeping its room.
    std::string animation = std::move(entry->animation);
    *entry = TrackEntry{};
    entry->animation = std::move(animation);
  } else {
    entry = std::allocate_shared<TrackEntry>(PoolAllocator<TrackEntry>());
  }
  entry->track = track;
  entry->animation.assign(name);
  entry->loop = loop;
  // A still pose lasts one frame, so that it too completes.
  entry->duration = std::max(_data->animations[_data->findAnimation(name)].duration, 1.f / 60);
  return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  const EntryPtr entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  // The listeners called by takeOver may drop the last reference to this node.
  const RefPtr<Node> keepAlive(this);
  // The pose a mix blends from.
  if (!_mixes.empty()) ensurePosed();
  Queue& queue = _tracks[track];
  // Held here because retire gives up the queue's pointer while takeOver still needs the entry.
  const EntryPtr previous = queue.empty() ? nullptr : queue.front();
  retire(queue);
  queue.push_back(entry);
  takeOver(previous, entry);
  _posed = false;
  // A listener may have replaced the entry already, so the track's present one is returned, or
  // null if it was cleared.
  return getCurrent(track);
}

void SkeletonAnimation::retire(Queue& queue) {
  for (EntryPtr& entry : queue) {
    if (_spareEntries.size() < kSpareEntries) {
      _spareEntries.reserve(kSpareEntries);
      _spareEntries.push_back(std::move(entry));
    }
  }
  queue.clear();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!getCurrent(track)) return setAnimation(track, name, loop);
  const EntryPtr entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  const TrackEntry& last = *_tracks[track].back();
  // startAfter counts in the time of the entry before it. If that one loops over 2 seconds and
  // stands at 5, its pass ends at 6: a delay of 0 starts the new one at 6 and -0.5 at 5.5, while a
  // positive delay of 8 counts from that entry's start, giving 8.
  const double loopEnd = last.duration * (last.loop ? passesAt(last, last.time) + 1 : 1);
  entry->startAfter = delay > 0 ? delay : loopEnd + delay;
  _tracks[track].push_back(entry);
  return entry.get();
}

void SkeletonAnimation::clearTrack(int track) {
  _trackPoses[track].animation = -1;
  _posed = false;
  Queue& queue = _tracks[track];
  const EntryPtr previous = queue.empty() ? nullptr : queue.front();
  // The queue is emptied before onEnd is sent, so a listener may start a new animation on the
  // track without having it cleared.
  retire(queue);
  if (previous) notify(*previous, previous->onEnd, _onEnd);
}

void SkeletonAnimation::restart() {
  // The queues are emptied but stay in the map, and no onEnd is sent.
  for (auto& track : _tracks) retire(track.second);
  for (auto& track : _trackPoses) track.second.animation = track.second.previous = -1;
  _onStart = _onComplete = _onEnd = nullptr;
  _onEvent = nullptr;
  _skin.clear();
  _skinIndex = 0;
  _timeScale = 1;
  _posed = false;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() || found->second.empty() ? nullptr : found->second.front().get();
}

bool SkeletonAnimation::setSkin(const std::string& skin) {
  const int found = _data->findSkin(skin);
  if (found < 0) return false;
  _skin = skin;
  _skinIndex = found;
  return true;
}

const AffineTransform* SkeletonAnimation::findBoneTransform(const std::string& bone) {
  ensurePosed();
  for (size_t i = 0; i < _data->bones.size(); ++i) {
    // Points into _boneTransforms, so a later pose changes what it shows; the load scale is not
    // included, as draw applies it separately.
    if (_data->bones[i].name == bone) return &_boneTransforms[i];
  }
  return nullptr;
}

void SkeletonAnimation::takeOver(const EntryPtr& previous, const EntryPtr& next) {
  TrackPose& track = _trackPoses[next->track];
  // Read before the next line overwrites it: blend needs both animations to know what to mix.
  track.previous = previous ? track.animation : -1;
  track.animation = _data->findAnimation(next->animation);
  if (previous) {
    const auto mix = _mixes.find({previous->animation, next->animation});
    if (mix != _mixes.end()) next->mixDuration = mix->second;
    // Blends from the pose of this moment.
    if (next->mixDuration > 0) {
      // Copies, since pose overwrites both arrays. Callers bring the pose up to date before
      // changing the track if there are mixes, so these hold the old animation's last pose.
      track.bonesFrom = _bones;
      track.slotsFrom = _slots;
    }
    notify(*previous, previous->onEnd, _onEnd);
  }
  notify(*next, next->onStart, _onStart);
}

void SkeletonAnimation::update(float dt) {
  const RefPtr<Node> keepAlive(this);
  // The bounds are filled in by the first update; while they are empty, draw shows nothing.
  if (_bounds == Rect()) {
    _bounds = {_data->bounds.origin * _loadScale, _data->bounds.size * _loadScale};
  }
  // Tracks are emptied but never erased, so listeners cannot break this walk.
  for (const auto& track : _tracks) advanceTrack(track.first, dt * _timeScale);
  _posed = false;
}

void SkeletonAnimation::advanceTrack(int track, double dt) {
  auto& queue = _tracks[track];
  while (!queue.empty() && dt > 0) {
    const EntryPtr current = queue.front();
    // Time is split where the next entry begins: at 1.75, with the next due at 2 and a dt of 0.5,
    // the current one gets 0.25 and the next the other 0.25. The clamp gives a step of 0 when that
    // moment has already passed.
    const double step = queue.size() > 1 ? std::clamp(queue[1]->startAfter - current->time, 0.0, dt) : dt;
    dt -= step;
    play(*current, step);
    // play runs listeners, so the front is compared again; if they replaced it, the rest of the
    // step is dropped.
    const bool nextIsDue = queue.size() > 1 && queue.front() == current &&
                           current->time >= queue[1]->startAfter - kTimeTolerance;
    if (!nextIsDue) return;
    if (!_mixes.empty()) ensurePosed();
    if (_spareEntries.size() < kSpareEntries) {
      _spareEntries.reserve(kSpareEntries);
      // current still holds the entry, so makeEntry does not reuse it while takeOver's listeners
      // run.
      _spareEntries.push_back(std::move(queue.front()));
    }
    queue.erase(queue.begin());
    // A copy of the pointer, since a listener may empty the queue that a reference would point
    // into.
    takeOver(current, EntryPtr(queue.front()));
    _posed = false;
  }
}

void SkeletonAnimation::play(TrackEntry& entry, double dt) {
  const double from = entry.time;
  entry.time += dt;
  const int animation = _data->findAnimation(entry.animation);
  if (const auto onEvent = _onEvent; onEvent && animation >= 0) {
    for (const SkeletonData::Event& event : _data->animations[animation].events) {
      // The event's first occurrence at or after `from`.
      double at = event.time;
      // With a duration of 1, an event at 0.25 and from at 2.2, ceil(1.95) = 2 moves it to 2.25.
      if (entry.loop) at += entry.duration * std::ceil((from - at) / entry.duration);
      // The window includes its start but not its end, so an event that falls on the border of two
      // steps is sent once, in the second.
      if (at >= from && at < entry.time) onEvent(entry, event.name);
    }
  }
  // Unlooped passes stop at 1, so such an entry completes once although its time runs on.
  if (passesAt(entry, entry.time) > passesAt(entry, from)) notify(entry, entry.onComplete, _onComplete);
}

void SkeletonAnimation::ensurePosed() {
  if (_posed) return;
  pose();
  _posed = true;
}

void SkeletonAnimation::pose() {
  // Starts from the setup pose each time, so what no animation keys any more falls back to it.
  for (size_t i = 0; i < _bones.size(); ++i) _bones[i] = _data->bones[i].setup;
  for (size_t i = 0; i < _slots.size(); ++i)
    _slots[i] = {_data->slots[i].setupAttachment, _data->slots[i].color};
  for (const auto& [number, queue] : _tracks) {
    const auto found = _trackPoses.find(number);
    if (queue.empty() || found == _trackPoses.end() || found->second.animation < 0) continue;
    const TrackEntry& entry = *queue.front();
    const SkeletonData::Animation& animation = _data->animations[found->second.animation];
    // A looped time wraps round, 5 seconds of a 2 second animation being 1; otherwise the last
    // pose is held.
    const double time = entry.loop ? std::fmod(entry.time, static_cast<double>(entry.duration))
                                   : std::min(entry.time, static_cast<double>(animation.duration));
    apply(animation, static_cast<float>(time));
    if (entry.mixDuration > 0 && entry.time < entry.mixDuration && !found->second.bonesFrom.empty())
      blend(found->second, found->second.animation, static_cast<float>(entry.time / entry.mixDuration));
  }
  for (size_t i = 0; i < _bones.size(); ++i) {
    const SkeletonData::BonePose& bone = _bones[i];
    const float angle = degreesToRadians(bone.rotation);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const AffineTransform local{
        cosine * bone.scaleX, sine * bone.scaleX, -sine * bone.scaleY, cosine * bone.scaleY, bone.x, bone.y};
    const int parent = _data->bones[i].parent;
    // Relies on a parent coming before its children, as its transform must be ready here.
    _boneTransforms[i] = parent < 0 ? local : local.concat(_boneTransforms[parent]);
  }
}

void SkeletonAnimation::apply(const SkeletonData::Animation& animation, float time) {
  using Property = SkeletonData::Property;
  float values[4];
  for (const SkeletonData::Timeline& timeline : animation.timelines) {
    sampleTimeline(timeline, time, values);
    const SkeletonData::BonePose& setup = _data->bones[timeline.target].setup;
    // Rotation and translation are offsets from the setup pose, scale is a factor on it,
    // attachment and colour replace it. As the setup is the base, a later track overrides an
    // earlier one rather than adding to it.
    switch (timeline.property) {
      case Property::Rotate:
        _bones[timeline.target].rotation = setup.rotation + values[0];
        break;
      case Property::Translate:
        _bones[timeline.target].x = setup.x + values[0];
        _bones[timeline.target].y = setup.y + values[1];
        break;
      case Property::Scale:
        _bones[timeline.target].scaleX = setup.scaleX * values[0];
        _bones[timeline.target].scaleY = setup.scaleY * values[1];
        break;
      case Property::Attachment:
        _slots[timeline.target].attachment = static_cast<int>(values[0]);
        break;
      case Property::Color:
        _slots[timeline.target].color = {values[0], values[1], values[2], values[3]};
        break;
    }
  }
}

void SkeletonAnimation::blend(const TrackPose& track, int animation, float share) {
  using Property = SkeletonData::Property;
  const size_t bones = _bones.size();
  std::fill(_blended.begin(), _blended.end(), false);
  // What either animation keys moves from where it stood to where the new one puts it.
  for (const int marked : {track.previous, animation}) {
    if (marked < 0) continue;
    for (const SkeletonData::Timeline& timeline : _data->animations[marked].timelines) {
      const size_t target = static_cast<size_t>(timeline.target);
      switch (timeline.property) {
        case Property::Rotate:
          _blended[target * 3] = true;
          break;
        case Property::Translate:
          _blended[target * 3 + 1] = true;
          break;
        case Property::Scale:
          _blended[target * 3 + 2] = true;
          break;
        case Property::Color:
          _blended[bones * 3 + target] = true;
          break;
        case Property::Attachment:
          // Attachments cannot be mixed and switch at once.
          break;
      }
    }
  }
  const auto mix = [share](float from, float to) { return from + (to - from) * share; };
  for (size_t i = 0; i < bones; ++i) {
    SkeletonData::BonePose& bone = _bones[i];
    const SkeletonData::BonePose& from = track.bonesFrom[i];
    if (_blended[i * 3]) {
      // The short way round.
      const float turn = std::remainder(bone.rotation - from.rotation, 360.f);
      // From 350 to 10 degrees the turn is 20, not -340, so half way stands at 360.
      bone.rotation = from.rotation + turn * share;
    }
    if (_blended[i * 3 + 1]) bone.x = mix(from.x, bone.x), bone.y = mix(from.y, bone.y);
    if (_blended[i * 3 + 2])
      bone.scaleX = mix(from.scaleX, bone.scaleX), bone.scaleY = mix(from.scaleY, bone.scaleY);
  }
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (!_blended[bones * 3 + i]) continue;
    Color4F& color = _slots[i].color;
    const Color4F& from = track.slotsFrom[i].color;
    color = {mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b), mix(from.a, color.a)};
  }
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
  if (_bounds == Rect()) return;
  if (_data->slots.empty()) return drawBoundingBox(renderer, transform);
  ensurePosed();
  const Color4B& tint = getDisplayedColor();
  const AffineTransform scaled = AffineTransform{_loadScale, 0, 0, _loadScale, 0, 0}.concat(transform);
  for (size_t i = 0; i < _slots.size(); ++i) {
    const SkeletonData::Slot& slot = _data->slots[i];
    const SkeletonData::Attachment* attachment =
        _data->findAttachment(_skinIndex, static_cast<int>(i), _slots[i].attachment);
    const Color4F& color = _slots[i].color;
    if (!attachment || color.a <= 0) continue;
    const SpriteFrame* packed = attachment->isFrame || !_atlas ? nullptr : _atlas->find(attachment->picture);
    const SpriteFrame picture =
        packed ? *packed
               : findPicture(attachment->picture,
                             attachment->isFrame ? PictureSource::Frame : PictureSource::File);
    const Size size = attachment->size == Size() ? picture.rect.size : attachment->size;
    const float angle = degreesToRadians(attachment->rotation);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    // Applied from the inside out: attachment to bone, bone to skeleton, then load scale and node.
    const AffineTransform placed =
        AffineTransform{cosine, sine, -sine, cosine, attachment->position.x, attachment->position.y}
            .concat(_boneTransforms[slot.bone])
            .concat(scaled);
    const auto channel = [](float value) {
      return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    const Color4B shade{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    drawPicture(renderer, *this, picture, placed, {{-size.width / 2, -size.height / 2}, size},
                tinted(shade, tint), slot.blend);
  }
}

void SkeletonAnimation::drawBoundingBox(Renderer& renderer, const AffineTransform& transform) {
  const Color4B& tint = getDisplayedColor();
  // A colour of the file's own, so that two skeletons tell apart.
  const size_t hash = std::hash<std::string>()(*_file);
  // The hash is read as digits of base 160, 25600 being 160 squared, and 96 is added so that no
  // channel falls below it. A hash of 25761 gives 97 in all three.
  const Color4B color{static_cast<uint8_t>(96 + hash % 160), static_cast<uint8_t>(96 + hash / 160 % 160),
                      static_cast<uint8_t>(96 + hash / 25600 % 160), 255};
  drawRect(renderer, *this, transform, _bounds, tinted({color.r, color.g, color.b, 64}, tint));
  MeshBuilder edges(transform);
  const Vec2 corners[] = {_bounds.origin,
                          {_bounds.getMaxX(), _bounds.getMinY()},
                          {_bounds.getMaxX(), _bounds.getMaxY()},
                          {_bounds.getMinX(), _bounds.getMaxY()}};
  for (int i = 0; i < 4; ++i) edges.line(corners[i], corners[(i + 1) % 4], 4, tinted(color, tint));
  edges.send(renderer, *this);
}

}  // namespace engine
