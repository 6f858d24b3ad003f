/*
 * Keeps the voices in a map ordered by id and mixes the playing ones into one shared buffer per
 * game frame. Clips are loaded once per path and shared, while each voice has a cursor of its own.
 * Voices leave through retire, whether stopped, played out or crowded out, and play reuses their
 * map nodes.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/schedule/MainThreadQueue.h"

namespace engine {

void AudioEngine::preload(const std::string& path, std::function<void(bool)> completion) {
  record("preload", path);
  // The clip is loaded here, while the capture is built; only the answer waits in the queue. The
  // weak pointer expires once end replaces _session, which drops the completion.
  MainThreadQueue::getInstance().post([session = std::weak_ptr(_session), loaded = clipFor(path) != nullptr,
                                       completion = std::move(completion)] {
    if (completion && !session.expired()) completion(loaded);
  });
}

int AudioEngine::play(const std::string& path, bool loop, float volume) {
  record("play", path);
  const std::shared_ptr<AudioClip>& clip = clipFor(path);
  if (!clip) return kInvalidId;
  if (_voices.size() >= kMaxVoices) {
    // The oldest effect makes way.
    const auto effect =
        std::find_if(_voices.begin(), _voices.end(), [](const auto& v) { return !v.second.loop; });
    // Ids only grow, so the first voice found that does not loop is the oldest. Looping voices are
    // not retired here.
    if (effect != _voices.end()) retire(effect);
  }
  if (_spare.empty()) {
    _voices[_nextId] = {path, loop, volume, State::Playing, clip, {}};
    return _nextId++;
  }
  auto entry = std::move(_spare.back());
  _spare.pop_back();
  // A node's key may change only while it is outside the map. The stream needs no reset, as retire
  // did that.
  entry.key() = _nextId;
  Voice& voice = entry.mapped();
  voice.path.assign(path);
  voice.loop = loop;
  voice.volume = volume;
  voice.state = State::Playing;
  voice.clip = clip;
  voice.cursor.position = 0;
  _voices.insert(std::move(entry));
  return _nextId++;
}

std::map<int, AudioEngine::Voice>::iterator AudioEngine::retire(std::map<int, Voice>::iterator voice) {
  voice->second.cursor.stream.reset();
  if (_spare.size() >= kMaxVoices) return _voices.erase(voice);
  if (_spare.capacity() == 0) _spare.reserve(kMaxVoices);
  // Taken before extract, which invalidates the iterator to the voice.
  const auto next = std::next(voice);
  _spare.push_back(_voices.extract(voice));
  return next;
}

const std::shared_ptr<AudioClip>& AudioEngine::clipFor(const std::string& path) {
  auto known = _clips.find(path);
  // A failed load is kept as null, so the file is not tried again.
  if (known == _clips.end()) known = _clips.emplace(path, AudioClip::load(path)).first;
  return known->second;
}

const AudioEngine::Mix& AudioEngine::mixFrame() {
  _mix.fill(0.f);
  advance(_mix.data());
  return _mix;
}

void AudioEngine::advance(float* mix) {
  for (auto voice = _voices.begin(); voice != _voices.end();) {
    Voice& v = voice->second;
    // A paused voice is not mixed and so cannot end. hasEnded catches a kept sound that fills its
    // last frame exactly: one of 1600 frames is retired with its second mix, not a third.
    const bool ended =
        v.state == State::Playing &&
        (v.clip->mixInto(v.cursor, mix, kFramesPerGameFrame, v.volume, v.loop) < kFramesPerGameFrame ||
         (!v.loop && v.clip->hasEnded(v.cursor)));
    if (ended) {
      voice = retire(voice);
    } else {
      ++voice;
    }
  }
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
  const auto voice = _voices.find(id);
  if (voice == _voices.end()) return;
  if (state == State::Stopped) {
    retire(voice);
  } else {
    voice->second.state = state;
  }
}

void AudioEngine::changeAll(const char* call, State state) {
  record(call);
  for (auto voice = _voices.begin(); voice != _voices.end();) {
    if (state == State::Stopped) {
      voice = retire(voice);
    } else {
      voice++->second.state = state;
    }
  }
}

void AudioEngine::record(std::string_view call, std::string_view subject) {
  _calls.push().assign(call, subject);
}

}  // namespace engine
