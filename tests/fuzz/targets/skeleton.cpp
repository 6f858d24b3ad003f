// Skeleton files: every animation set, queued and looped on two tracks, every skin, and the
// events, for a few seconds of frames. Listeners change the tracks as the game's do.
#include "engine/effects/SkeletonAnimation.h"
#include "engine/files/DocumentCache.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

// Bounds the work one input can ask for: at most 8 rounds of 20 frames, 160 in all, before the
// closing 60.
constexpr int kMostAnimations = 8;

}  // namespace

FUZZ_TARGET(input) {
  const fuzzsupport::EngineStage stage;
  const std::string path = fuzzsupport::writeScratch("input.skel", input);
  fuzzsupport::writeScratch("input.atlas", "");
  engine::SkeletonAnimation* skeleton =
      engine::SkeletonAnimation::create(path, fuzzsupport::scratchFolder() + "/input.atlas");
  if (!skeleton) return;
  stage.scene().addChild(skeleton);
  const engine::Value& file = engine::DocumentCache::getInstance().json(path);
  for (const auto& [skin, slots] : file["skins"].asValueMap()) skeleton->setSkin(skin);

  std::vector<std::string> names;
  for (const auto& [name, animation] : file["animations"].asValueMap()) {
    if (names.size() < kMostAnimations) names.push_back(name);
  }
  int events = 0;
  // Events come from playing tracks, and tracks are filled only by the loop below, which runs no
  // round when there are no names. So names.front() has an element whenever this is called.
  skeleton->setEventListener([&](engine::TrackEntry& entry, const std::string&) {
    // Adds to the queue on the 7th, 14th, 21st event and so on, so that the queue changes while
    // its events are being told.
    if (++events % 7 == 0) skeleton->addAnimation(entry.track, names.front(), false, 0.1f);
  });
  skeleton->setCompleteListener([&](engine::TrackEntry& entry) {
    if (entry.track == 1) skeleton->clearTrack(1);
  });
  for (size_t i = 0; i < names.size(); ++i) {
    // The modulo wraps the last name to the first: with three names, round 2 mixes names[2] into
    // names[0]. A single name is mixed with itself.
    skeleton->setMix(names[i], names[(i + 1) % names.size()], 0.2f);
    skeleton->setAnimation(0, names[i], i % 2 == 0);
    skeleton->addAnimation(0, names[(i + 1) % names.size()], true, 0);
    skeleton->addAnimation(1, names[i], false, 0.5f);
    stage.step(20);
  }
  skeleton->setTimeScale(3);
  stage.step(60);
  skeleton->getSkeletonBounds();
}
