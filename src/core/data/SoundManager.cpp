/*
 * Turns sound and music ids into file names and plays them through the audio engine, subject to
 * two switches that are read from the key-value store at init and written back only by save.
 * Effects play at once. Music is preloaded first and started in the completion, so between the two
 * _musicFile already names the new track while _musicId is still invalid or that of the stopped
 * one; _musicPending marks that gap.
 */
#include "core/data/SoundManager.h"

#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/storage/KeyValueStore.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";

AudioEngine& audio() { return AudioEngine::getInstance(); }

}  // namespace

// Ending the engine also drops the preload completions that point at this object.
SoundManager::~SoundManager() { audio().end(); }

bool SoundManager::init() {
  // Both switches default to on for a player who has never saved them.
  _musicOn = KeyValueStore::getInstance().getBool(kMusicKey, true);
  _soundOn = KeyValueStore::getInstance().getBool(kSoundKey, true);
  return true;
}

void SoundManager::playSound(int id, bool loop) {
  if (!_soundOn) return;
  auto file = _soundFiles.find(id);
  if (file == _soundFiles.end()) file = _soundFiles.emplace(id, getSoundFilename(id)).first;
  playSound(file->second, loop);
}

void SoundManager::playSound(const std::string& path, bool loop) { audio().play(path, loop); }

void SoundManager::playMusic(int id, bool loop) {
  // With music off the request only pauses the current track; the new one is not remembered.
  if (!_musicOn) return audio().pause(_musicId);
  playMusic(getMusicFilename(id), loop);
}

void SoundManager::playMusic(const std::string& path, bool /*loop*/) {
  if (_musicId != AudioEngine::kInvalidId) {
    if (path == _musicFile) {
      // While a load is pending, _musicId still names the track stopped before it, so there is
      // nothing to resume; the completion will start the new one.
      if (_musicOn && !_musicPending && audio().getState(_musicId) == AudioEngine::State::Paused)
        audio().resume(_musicId);
      return;
    }
    audio().stop(_musicId);
  }
  _musicFile = path;
  _musicPending = true;
  // The completion needs the switch as it was at the request. Music asked for by path while the
  // switch was off still plays, but if the switch went off during the load, the track is started
  // and paused at once, which gives changeMusic a valid id to resume later.
  audio().preload(path, [this, path, wasOn = _musicOn](bool loaded) {
    // Another track may have been asked for meanwhile, or this one twice.
    if (!loaded || !_musicPending || path != _musicFile) return;
    _musicPending = false;
    _musicId = audio().play(path, true);
    if (wasOn && !_musicOn) audio().pause(_musicId);
  });
}

void SoundManager::pauseMusic() {
  if (_musicOn) audio().pause(_musicId);
}

void SoundManager::changeMusic(int id) {
  // The switch is flipped first because playMusic by id consults it and would otherwise refuse to
  // start the track.
  _musicOn = !_musicOn;
  if (_musicId == AudioEngine::kInvalidId) {
    if (_musicOn) playMusic(id, true);
  } else if (_musicOn) {
    // This and pauseAll act on everything the engine is playing, effects included.
    audio().resumeAll();
  } else {
    audio().pauseAll();
  }
}

void SoundManager::save() const {
  KeyValueStore& store = KeyValueStore::getInstance();
  store.setBool(kMusicKey, _musicOn);
  store.setBool(kSoundKey, _soundOn);
  UserDefaultDB::commit("sound switches");
}

void SoundManager::onPause() {
  if (_musicOn) audio().pauseAll();
}

void SoundManager::onResume() {
  // With the switch off the track must stay paused, and resumeAll would make it audible again.
  if (_musicOn) audio().resumeAll();
}

void SoundManager::onStop() { audio().stopAll(); }

std::string SoundManager::getSoundFilename(int id) { return format("sound/sound_%d.ogg", id); }
std::string SoundManager::getMusicFilename(int id) { return format("music/music(%d).ogg", id); }

void SoundManager::preloadSounds() { audio().preload(getSoundFilename(SOUND_BUTTON), loadCallback); }

void SoundManager::preloadMusic(int id, std::function<void(bool)> callback) {
  audio().preload(getMusicFilename(id), std::move(callback));
}

}  // namespace orvo
