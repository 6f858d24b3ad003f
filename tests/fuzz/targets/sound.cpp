// Sound files: opened, checked and played by two voices at once, one looping, for two seconds of
// frames, as the mixer plays them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

constexpr int kFrames = 120;

}  // namespace

FUZZ_TARGET(input) {
  using engine::AudioEngine;
  const std::shared_ptr<engine::AudioClip> clip =
      engine::AudioClip::load(fuzzsupport::writeScratch("input.ogg", input));
  if (!clip) return;
  engine::AudioClip::Cursor once, looping;
  AudioEngine::Mix mix{};
  for (int frame = 0; frame < kFrames; ++frame) {
    clip->mixInto(once, mix.data(), AudioEngine::kFramesPerGameFrame, 1.f, false);
    clip->mixInto(looping, mix.data(), AudioEngine::kFramesPerGameFrame, 0.5f, true);
  }
  fuzzsupport::fuzzCheck(clip->isStreamed() || once.position <= static_cast<size_t>(clip->length()),
                         "a kept sound plays no further than its length");
}
