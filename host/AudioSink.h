#pragma once

#include <cstdint>

#include "engine/audio/AudioEngine.h"

namespace host {

// Where the host sends the sound of each frame it runs.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // The mix of frame `frame` (counted as the frames are, from 1).
  virtual void play(int64_t frame, const engine::AudioEngine::Mix& mix) = 0;
};

}  // namespace host
