/*
 * Checks what can be heard after requests to SoundManager, read from the voices of AudioEngine and
 * not from the manager's own state. voices() joins them into one string, so a single comparison
 * shows how many there are, which files they play and whether they are paused. A track starts only
 * when its preload has reported, which takes a frame, hence the step() between a request and the
 * look at its result.
 */
#include "core/data/SoundManager.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using engine::AudioEngine;

struct SoundTest : testsupport::GameTest {
  SoundTest() { launchToStartPanel(); }
  static SoundManager& sound() { return *SoundManager::getInstance(); }
  // Every voice that has not been stopped, paused ones in brackets.
  static std::string voices() {
    std::string text;
    for (const auto& [id, voice] : AudioEngine::getInstance().getVoices()) {
      // Drops the folder, so sound/sound_1.ogg becomes sound_1.ogg; a path without a slash stays
      // whole, as npos + 1 is 0.
      const std::string name = voice.path.substr(voice.path.find('/') + 1);
      text += voice.state == AudioEngine::State::Paused ? "[" + name + "]" : name;
    }
    return text;
  }
};

TEST_F(SoundTest, RequestsThatOvertakeTheirPreloadsStartOneTrackOnce) {
  // The bursts follow one another in one session, so each meets the track the last one left. Only
  // the last request of a burst may be heard, and the ten requests lead to just four plays.
  const std::vector<int> bursts[] = {{0, 0}, {1, 2}, {1, 2, 1}, {1}, {0, 1}};
  for (const auto& burst : bursts) {
    for (int id : burst) sound().playMusic(id, true);
    step();
    EXPECT_EQ(voices(), "music(" + std::to_string(burst.back()) + ").ogg");
  }
  const auto& calls = AudioEngine::getInstance().getCalls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.find("play ") == 0; }),
            4);
}

TEST_F(SoundTest, TheMusicSwitchAndTheBackgroundPauseTheTrack) {
  sound().playMusic(MUSIC_MENU, true);
  sound().changeMusic(MUSIC_MENU);  // off before the preload has completed
  step();
  // While music is off, neither a request for another track nor a return from the background may
  // replace or wake the paused one.
  sound().playMusic(MUSIC_BATTLE, true);
  beAway(1);
  step();
  EXPECT_EQ(voices(), "[music(0).ogg]");
  sound().changeMusic(MUSIC_MENU);
  EXPECT_EQ(voices(), "music(0).ogg");
  game->pause();
  EXPECT_EQ(voices(), "[music(0).ogg]");
  game->resume();
  EXPECT_EQ(voices(), "music(0).ogg");
}

TEST_F(SoundTest, TheMenuTrackThatABattleLoadingPausedPlaysAgainOnTheMenuUnlessMusicIsOff) {
  switchTo(SCENE_MAIN);
  EXPECT_EQ(voices(), "music(0).ogg");
  switchTo(SCENE_BATTLE_LOAD);
  EXPECT_EQ(voices(), "[music(0).ogg]");
  switchTo(SCENE_MAIN);
  EXPECT_EQ(voices(), "music(0).ogg");

  // From here the track is paused and the switch is off, so requests by id and by file must both
  // leave it in brackets.
  sound().pauseMusic();
  sound().changeMusic(MUSIC_MENU);
  sound().playMusic(MUSIC_MENU, true);
  sound().playMusic(sound().getMusicFile(), true);
  EXPECT_EQ(voices(), "[music(0).ogg]");
}

TEST_F(SoundTest, TheSwitchesAreSavedAndGatePlayingById) {
  sound().changeSound();
  sound().changeMusic(MUSIC_MENU);
  sound().save();
  launchTo(SCENE_MAIN);
  sound().playSound(SOUND_BUTTON, false);
  EXPECT_EQ(voices(), "");
  // Playing by path passes by the sound switch, which is still off; the same kind of request by id
  // was silent above.
  sound().playSound("sound/sound_1.ogg", false);
  // Switching music back on starts the track named in the call.
  sound().changeMusic(MUSIC_BOSS);
  step();
  EXPECT_EQ(voices(), "sound_1.oggmusic(2).ogg");
}

}  // namespace
