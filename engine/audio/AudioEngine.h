#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/base/Instance.h"
#include "engine/base/RingBuffer.h"

namespace engine {

// Stands in for the sound device: it tracks what would be playing and records every call.
// Effects played over and over, as a battle's hits are, allocate nothing once their files are
// known and the voices and the record are full.
class AudioEngine {
 public:
  static constexpr int kInvalidId = -1;
  static constexpr size_t kMaxVoices = 32;
  static constexpr size_t kKeptCalls = 4096;
  // Room reserved for each recorded call: a play with its path fits.
  static constexpr size_t kCallLength = 64;
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    std::string path;
    bool loop;
    float volume;
    State state;
  };

  static AudioEngine& getInstance() { return Instance<AudioEngine>::get(); }

  // The completion runs in the next frame; it is given false when the file is missing.
  void preload(const std::string& path, std::function<void(bool)> completion);
  // Answers the voice's id, or kInvalidId (logged) when the file is missing.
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

  State getState(int id) const;
  // The voices not stopped, by id. An effect counts until newer voices have crowded it out.
  const std::map<int, Voice>& getVoices() const { return _voices; }
  // The latest calls, as "play <path>", "pause <id>", "pauseAll" and so on.
  const RingBuffer<std::string>& getCalls() const { return _calls; }

 private:
  void record(std::string_view call, std::string_view subject = {});
  bool isPackaged(const std::string& path);
  void change(const char* call, int id, State state);
  void changeAll(const char* call, State state);

  std::map<int, Voice> _voices;
  int _nextId = 0;
  RingBuffer<std::string> _calls{kKeptCalls, [](std::string& call) { call.reserve(kCallLength); }};
  // The files found so far; the packaged files do not go away while the engine runs.
  std::unordered_set<std::string> _packaged;
  std::shared_ptr<bool> _session = std::make_shared<bool>();
};

}  // namespace engine
