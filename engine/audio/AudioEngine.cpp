#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/schedule/MainThreadQueue.h"

namespace engine {

void AudioEngine::preload(const std::string& path, std::function<void(bool)> completion) {
  record("preload", path);
  MainThreadQueue::getInstance().post(
      [session = std::weak_ptr(_session), found = isPackaged(path), completion = std::move(completion)] {
        if (completion && !session.expired()) completion(found);
      });
}

int AudioEngine::play(const std::string& path, bool loop, float volume) {
  record("play", path);
  if (!isPackaged(path)) return kInvalidId;
  if (_voices.size() >= kMaxVoices) {
    const auto effect =
        std::find_if(_voices.begin(), _voices.end(), [](const auto& v) { return !v.second.loop; });
    if (effect != _voices.end()) {
      // The oldest effect's entry, path and all, becomes the new voice's.
      auto entry = _voices.extract(effect);
      entry.key() = _nextId;
      Voice& voice = entry.mapped();
      voice.path.assign(path);
      voice.loop = loop;
      voice.volume = volume;
      voice.state = State::Playing;
      _voices.insert(std::move(entry));
      return _nextId++;
    }
  }
  _voices[_nextId] = {path, loop, volume, State::Playing};
  return _nextId++;
}

bool AudioEngine::isPackaged(const std::string& path) {
  if (_packaged.count(path)) return true;
  if (FileUtils::getInstance().exists(path)) {
    _packaged.insert(path);
    return true;
  }
  logAssetError(path, "file not found");
  return false;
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
  record(call, std::to_string(id));
  if (state == State::Stopped) _voices.erase(id);
  if (const auto voice = _voices.find(id); voice != _voices.end()) voice->second.state = state;
}

void AudioEngine::changeAll(const char* call, State state) {
  record(call);
  if (state == State::Stopped) _voices.clear();
  for (auto& voice : _voices) voice.second.state = state;
}

void AudioEngine::record(std::string_view call, std::string_view subject) {
  // The slot keeps the storage of the call it held.
  std::string& slot = _calls.push();
  slot.assign(call);
  if (subject.empty()) return;
  slot += ' ';
  slot += subject;
}

}  // namespace engine
