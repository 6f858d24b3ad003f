#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioCall.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Instance.h"
#include "engine/base/RingBuffer.h"

namespace engine {

// Plays the packaged sound files as voices, each with its own volume, looping, pause, resume
// and stop, and mixes them one game frame at a time: whoever runs the frames asks for each
// frame's mix (800 stereo frames at 48 kHz) and hands it to a device or a file, or skips it.
// The mix depends on the frames alone, never on the wall clock. It also records every call.
// Effects played over and over, as a battle's hits are, allocate nothing once their files are
// known and the voices are full.
class AudioEngine {
 public:
  static constexpr int kInvalidId = -1;
  static constexpr size_t kMaxVoices = 32;
  static constexpr size_t kKeptCalls = 4096;
  static constexpr int kSampleRate = AudioDecoder::kSampleRate;
  static constexpr int kChannels = AudioDecoder::kChannels;
  static constexpr size_t kFramesPerGameFrame = kSampleRate / 60;
  using Mix = std::array<float, kFramesPerGameFrame * kChannels>;
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    std::string path;
    bool loop;
    float volume;
    State state;
    std::shared_ptr<AudioClip> clip;
    AudioClip::Cursor cursor;
  };

  static AudioEngine& getInstance() { return Instance<AudioEngine>::get(); }

  // Reads and opens the file now; the completion runs in the next frame, given false when the
  // file is missing or does not decode (logged under its name).
  void preload(const std::string& path, std::function<void(bool)> completion);
  // Answers the voice's id, or kInvalidId (logged) when the file is missing or does not decode.
  // It is heard from the next mix on.
  int play(const std::string& path, bool loop, float volume = 1.f);
  // Unknown ids are ignored.
  void pause(int id) { change("pause", id, State::Paused); }
  void resume(int id) { change("resume", id, State::Playing); }
  void stop(int id) { change("stop", id, State::Stopped); }
  void pauseAll() { changeAll("pauseAll", State::Paused); }
  void resumeAll() { changeAll("resumeAll", State::Playing); }
  void stopAll() { changeAll("stopAll", State::Stopped); }
  // Stops everything and drops the completions of pending preloads.
  void end();

  // The next game frame of sound: the playing voices added up, samples interleaved left and
  // right and not clipped. A sound that does not loop is stopped once it has been played out.
  const Mix& mixFrame();
  // The next game frame goes by unheard: the voices move on and end as mixFrame would have them,
  // without their samples being added up. For a frame that no device or file takes.
  void skipFrame() { advance(nullptr); }

  State getState(int id) const;
  // The voices not stopped, by id. An effect counts until it has been played out or newer
  // voices have crowded it out.
  const std::map<int, Voice>& getVoices() const { return _voices; }
  // The latest calls, as "play <path>", "pause <id>", "pauseAll" and so on.
  const RingBuffer<AudioCall>& getCalls() const { return _calls; }

 private:
  // Moves every playing voice on by a game frame, adding its samples to the mix when there is one.
  void advance(float* mix);
  void record(std::string_view call, std::string_view subject = {});
  // The file's clip, loaded at first use; null for a file that is missing or does not decode,
  // which is reported the first time only.
  const std::shared_ptr<AudioClip>& clipFor(const std::string& path);
  void change(const char* call, int id, State state);
  void changeAll(const char* call, State state);
  // Takes the voice out, keeping its entry for a later voice.
  std::map<int, Voice>::iterator retire(std::map<int, Voice>::iterator voice);

  std::map<int, Voice> _voices;
  // Entries of voices that have ended, path storage and all, for the next ones.
  std::vector<std::map<int, Voice>::node_type> _spare;
  int _nextId = 0;
  RingBuffer<AudioCall> _calls{kKeptCalls};
  // The packaged files do not change while the engine runs.
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
  std::shared_ptr<bool> _session = std::make_shared<bool>();
  Mix _mix{};
};

}  // namespace engine
