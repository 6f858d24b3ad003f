#include "engine/effects/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/DocumentCache.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace engine {

namespace {

// Takes copies, since a listener may replace itself.
void notify(TrackEntry& entry, TrackEntry::Listener own, TrackEntry::Listener shared) {
  if (own) own(entry);
  if (shared) shared(entry);
}

// Whole passes through the animation by that time.
double passesAt(const TrackEntry& entry, double time) {
  const double passes = std::floor((time + kTimeTolerance) / entry.duration);
  return entry.loop ? passes : std::min(passes, 1.0);
}

}  // namespace

bool SkeletonAnimation::init(const std::string& skeleton, const std::string& atlas, float scale) {
  _data = &DocumentCache::getInstance().json(skeleton);
  _file = skeleton;
  _loadScale = scale;
  if (_data->isNull()) return false;
  if ((*_data)["animations"].asValueMap().empty()) {
    logAssetError(skeleton, "the skeleton has no animations");
    return false;
  }
  if (FileUtils::getInstance().exists(atlas)) return true;
  logAssetError(atlas, "file not found");
  return false;
}

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  timers().schedule("skeleton", 0, [this](float dt) { update(dt); });
}

SkeletonAnimation::EntryPtr SkeletonAnimation::makeEntry(int track, const std::string& name,
                                                         bool loop) const {
  if (!hasAnimation(name)) {
    logAssetError(_file, "no animation \"" + name + "\"");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = name;
  entry->loop = loop;
  // A still pose lasts one frame, so that it too completes.
  entry->duration = std::max((*_data)["animations"][name]["duration"].asFloat(), 1.f / 60);
  return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  const EntryPtr entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  const RefPtr<Node> keepAlive(this);
  const auto old = std::exchange(_tracks[track], {entry});
  takeOver(old.empty() ? nullptr : old.front(), entry);
  return getCurrent(track);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!getCurrent(track)) return setAnimation(track, name, loop);
  const EntryPtr entry = makeEntry(track, name, loop);
  if (!entry) return nullptr;
  const TrackEntry& last = *_tracks[track].back();
  const double loopEnd = last.duration * (last.loop ? passesAt(last, last.time) + 1 : 1);
  entry->startAfter = delay > 0 ? delay : loopEnd + delay;
  _tracks[track].push_back(entry);
  return entry.get();
}

void SkeletonAnimation::clearTrack(int track) {
  const auto old = std::exchange(_tracks[track], {});
  if (!old.empty()) notify(*old.front(), old.front()->onEnd, _onEnd);
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() || found->second.empty() ? nullptr : found->second.front().get();
}

bool SkeletonAnimation::setSkin(const std::string& skin) {
  const ValueVector& skins = (*_data)["skins"].asValueVector();
  if (std::find(skins.begin(), skins.end(), Value(skin)) == skins.end()) return false;
  _skin = skin;
  return true;
}

void SkeletonAnimation::takeOver(const EntryPtr& previous, const EntryPtr& next) {
  if (previous) {
    const auto mix = _mixes.find({previous->animation, next->animation});
    if (mix != _mixes.end()) next->mixDuration = mix->second;
    notify(*previous, previous->onEnd, _onEnd);
  }
  notify(*next, next->onStart, _onStart);
}

void SkeletonAnimation::update(float dt) {
  const RefPtr<Node> keepAlive(this);
  if (_bounds == Rect()) {
    const auto edge = [this](int i) { return (*_data)["bounds"][i].asFloat() * _loadScale; };
    _bounds = {edge(0), edge(1), edge(2), edge(3)};
  }
  // Tracks are emptied but never erased, so listeners cannot break this walk.
  for (const auto& track : _tracks) advanceTrack(track.first, dt * _timeScale);
}

void SkeletonAnimation::advanceTrack(int track, double dt) {
  auto& queue = _tracks[track];
  while (!queue.empty() && dt > 0) {
    const EntryPtr current = queue.front();
    const double step = queue.size() > 1 ? std::clamp(queue[1]->startAfter - current->time, 0.0, dt) : dt;
    dt -= step;
    play(*current, step);
    const bool nextIsDue = queue.size() > 1 && queue.front() == current &&
                           current->time >= queue[1]->startAfter - kTimeTolerance;
    if (!nextIsDue) return;
    queue.pop_front();
    takeOver(current, EntryPtr(queue.front()));
  }
}

void SkeletonAnimation::play(TrackEntry& entry, double dt) {
  const double from = entry.time;
  entry.time += dt;
  if (const auto onEvent = _onEvent) {
    for (const Value& event : (*_data)["animations"][entry.animation]["events"].asValueVector()) {
      // The event's first occurrence at or after `from`.
      double at = event["time"].asDouble();
      if (entry.loop) at += entry.duration * std::ceil((from - at) / entry.duration);
      if (at >= from && at < entry.time) onEvent(entry, event["name"].asString());
    }
  }
  if (passesAt(entry, entry.time) > passesAt(entry, from)) notify(entry, entry.onComplete, _onComplete);
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
  if (_bounds == Rect()) return;
  const Color4B& tint = getDisplayedColor();
  const auto& attachments = (*_data)["attachments"].asValueVector();
  for (const Value& attachment : attachments) {
    const bool isFrame = !attachment["frame"].isNull();
    const SpriteFrame picture = findPicture(attachment[isFrame ? "frame" : "image"].asString(),
                                            isFrame ? PictureSource::Frame : PictureSource::File);
    const Vec2 middle =
        Vec2(attachment["position"][0].asFloat(), attachment["position"][1].asFloat()) * _loadScale;
    const Size size = attachment["size"].isNull()
                          ? picture.rect.size
                          : Size(attachment["size"][0].asFloat(), attachment["size"][1].asFloat());
    const Size scaled = size * _loadScale;
    drawPicture(renderer, *this, picture, transform,
                {middle - Vec2(scaled.width / 2, scaled.height / 2), scaled}, tint);
  }
  if (!attachments.empty()) return;
  // A colour of the file's own, so that two skeletons tell apart.
  const size_t hash = std::hash<std::string>()(_file);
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
