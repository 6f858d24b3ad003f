#pragma once

#include <cstdint>
#include <memory>

#include "host/AudioSink.h"

namespace host {

// Plays the frames' sound through SDL2's audio device, as the window shows their pictures. The
// device takes what the frames send; a little is queued ahead so that it never runs dry at a
// steady 60 frames a second, and a frame's sound is dropped rather than let the queue grow
// behind a slow run.
class AudioDevice final : public AudioSink {
 public:
  // Null, with the reason on the standard error, when there is no device to play on.
  static std::unique_ptr<AudioDevice> open();
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void play(int64_t frame, const engine::AudioEngine::Mix& mix) override;

 private:
  explicit AudioDevice(uint32_t device) : _device(device) {}

  uint32_t _device;
};

}  // namespace host
