#pragma once

// Kept as they are, though they look wrong: the file names "music/music(%d).ogg".

#include <functional>
#include <string>
#include <unordered_map>

#include "core/app/RootObject.h"
#include "engine/audio/AudioEngine.h"

namespace orvo {

enum MUSIC_ID : int { MUSIC_MENU, MUSIC_BATTLE, MUSIC_BOSS };

enum SOUND_ID : int {
  SOUND_BUTTON = 0,
  SOUND_EXP_BALL = 1,
  SOUND_EXP_ADDED = 2,
  SOUND_LEVEL_UP = 3,
  SOUND_BOX_OPENED = 4,
  SOUND_WISH = 5,
  SOUND_HERO_FLIES = 6,
  SOUND_HUD_SHOWN = 7,
  SOUND_PICKUP = 8,  // and 9
  SOUND_POWER_UP = 10,
  SOUND_SHIELD = 11,
  SOUND_BOSS_WARNING = 12,
  SOUND_STAR = 13,
  SOUND_VICTORY = 14,
  SOUND_TALK = 16,
  SOUND_ENEMY_DESTROYED = 17,  // to 20, by size class
  SOUND_BOSS_DESTROYED = 21,
  SOUND_HERO_DESTROYED = 22,
  SOUND_IMPACT = 24,  // to 26
  SOUND_MAX_POWER = 27,
  SOUND_REWARD = 28,
};

// Plays music and effects, and keeps the player's two switches for them.
class SoundManager final : public Singleton<SoundManager> {
 public:
  ~SoundManager();
  bool init() override;

  // By id both obey their switch; by path they do not.
  void playSound(int id, bool loop);
  void playSound(const std::string& path, bool loop);
  // Music always loops. Asking for the current track leaves it playing, or, with music on,
  // resumes it where a loading scene paused it.
  void playMusic(int id, bool loop);
  void playMusic(const std::string& path, bool loop);
  void pauseMusic();

  // Flips the switch; `id` is the track to start when none has been started yet.
  void changeMusic(int id);
  void changeSound() { _soundOn = !_soundOn; }
  bool isMusic() const { return _musicOn; }
  bool isSound() const { return _soundOn; }
  // The switches change only through changeMusic and changeSound.
  void setMusic(bool) {}
  void setSound(bool) {}
  // Stores both switches and commits the saved state.
  void save() const;

  void onPause();
  void onResume();
  void onStop();

  static std::string getSoundFilename(int id);
  static std::string getMusicFilename(int id);
  // The track last asked for, and the audio id of the one started last (kInvalidId: none yet).
  const std::string& getMusicFile() const { return _musicFile; }
  int getMusicAudioId() const { return _musicId; }

  void preloadSounds();
  void preloadMusic(int id, std::function<void(bool)> callback);
  static void loadCallback(bool) {}

 private:
  bool _musicOn = true;
  bool _soundOn = true;
  int _musicId = engine::AudioEngine::kInvalidId;
  std::string _musicFile;
  // The current file has been asked for and not yet started.
  bool _musicPending = false;
  // The effects' file names by id, made once: a battle plays some at nearly every hit.
  std::unordered_map<int, std::string> _soundFiles;
};

}  // namespace orvo
