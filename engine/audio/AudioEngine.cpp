#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/schedule/MainThreadQueue.h"

namespace engine {

namespace {

constexpr size_t kMaxVoices = 32;
constexpr size_t kKeptCalls = 4096;

bool isPackaged(const std::string& path) {
  if (FileUtils::getInstance().exists(path)) return true;
  logAssetError(path, "file not found");
  return false;
}

}  // namespace

void AudioEngine::preload(const std::string& path, std::function<void(bool)> completion) {
  record("preload " + path);
  MainThreadQueue::getInstance().post(
      [session = std::weak_ptr(_session), found = isPackaged(path), completion = std::move(completion)] {
        if (completion && !session.expired()) completion(found);
      });
}

int AudioEngine::play(const std::string& path, bool loop, float volume) {
  record("play " + path);
  if (!isPackaged(path)) return kInvalidId;
  if (_voices.size() >= kMaxVoices) {
    const auto effect =
        std::find_if(_voices.begin(), _voices.end(), [](const auto& v) { return !v.second.loop; });
    if (effect != _voices.end()) _voices.erase(effect);
  }
  _voices[_nextId] = {path, loop, volume, State::Playing};
  return _nextId++;
}

void AudioEngine::end() {
  changeAll("end", State::Stopped);
  _session = std::make_shared<bool>();
}

AudioEngine::State AudioEngine::getState(int id) const {
  const auto voice = _voices.find(id);
  return voice == _voices.end() ? State::Stopped : voice->second.state;
}

void AudioEngine::change(const char* call, int id, State state) {
  record(format("%s %d", call, id));
  if (state == State::Stopped) _voices.erase(id);
  if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.state = state;
}

void AudioEngine::changeAll(const char* call, State state) {
  record(call);
  if (state == State::Stopped) _voices.clear();
  for (auto& voice : _voices) voice.second.state = state;
}

void AudioEngine::record(std::string call) {
  if (_calls.size() == kKeptCalls) _calls.pop_front();
  _calls.push_back(std::move(call));
}

}  // namespace engine
