/*
 * Pushes each frame's mix into SDL's queue, which the device empties at its own pace. Opening
 * starts the audio subsystem, and a failure to open the device, or the destructor, quits it again.
 */
#include "host/AudioDevice.h"

#include <SDL.h>

#include <iostream>

namespace host {

using engine::AudioEngine;

namespace {

// Holds only while a mix stores its samples in itself, not behind a pointer.
constexpr uint32_t kFrameBytes = sizeof(AudioEngine::Mix);
// Queued ahead at the start, and the most the queue may hold.
constexpr uint32_t kLeadFrames = 3;
constexpr uint32_t kMostQueuedFrames = 8;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "orvo: no sound: " << SDL_GetError() << '\n';
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioEngine::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioEngine::kChannels;
  wanted.samples = 512;
  // SDL converts to whatever the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    std::cerr << "orvo: no sound: " << SDL_GetError() << '\n';
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  static const AudioEngine::Mix kSilence{};
  // SDL opens a device paused, so this silence is in place before playing starts: at 60 frames a
  // second, a lead of 50 ms.
  for (uint32_t i = 0; i < kLeadFrames; ++i) SDL_QueueAudio(device, kSilence.data(), kFrameBytes);
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device));
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::play(int64_t, const AudioEngine::Mix& mix) {
  // With eight frames waiting, about 133 ms, the new one is dropped whole.
  if (SDL_GetQueuedAudioSize(_device) >= kMostQueuedFrames * kFrameBytes) return;
  SDL_QueueAudio(_device, mix.data(), kFrameBytes);
}

}  // namespace host
