#include <algorithm>
#include <cstring>

#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using orvo::SoundManager;

constexpr size_t kFrameSamples = AudioEngine::kFramesPerGameFrame * AudioEngine::kChannels;

// The host with --audio: the run's sound in a WAV file.
struct RecordedSoundTest : testsupport::GameTest {
  RecordedSoundTest() { options.audio = folder / "run.wav"; }

  // The frames at which the game started a sound whose path contains the text.
  std::vector<int64_t> framesPlaying(const std::string& text) const {
    std::vector<int64_t> frames;
    for (const auto& [id, frame] : started)
      if (paths.at(id).find(text) != std::string::npos) frames.push_back(frame);
    return frames;
  }
  // Steps, noting each new voice and whether some voice still plays after each frame. A sound
  // started in a frame is mixed into that frame; all of the pack's last longer than one.
  void play(int frames) {
    for (int i = 0; i < frames; ++i) {
      step();
      bool any = false;
      for (const auto& [id, voice] : AudioEngine::getInstance().getVoices()) {
        any = any || voice.state == AudioEngine::State::Playing;
        if (paths.emplace(id, voice.path).second) started.emplace_back(id, game->getFrameCount());
      }
      playingAfter[game->getFrameCount()] = any;
    }
  }
  // Nothing played in the frame: nothing went on into it, and nothing started in it.
  bool nothingPlayed(int64_t n) const {
    const auto before = playingAfter.find(n - 1), after = playingAfter.find(n);
    return before != playingAfter.end() && after != playingAfter.end() && !before->second && !after->second;
  }
  // The samples of the frame in the recording.
  std::vector<int16_t> frame(int64_t n) const {
    std::vector<int16_t> samples(kFrameSamples);
    std::memcpy(samples.data(), wav.data() + 44 + n * kFrameSamples * 2, kFrameSamples * 2);
    return samples;
  }
  bool silent(int64_t n) const {
    const auto samples = frame(n);
    return std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; });
  }

  std::map<int, std::string> paths;
  std::vector<std::pair<int, int64_t>> started;
  std::map<int64_t, bool> playingAfter;
  std::string wav;
};

// A player with a strong plane wins level 9 without moving, music off so that the effects stand
// alone: the first laser hit and the victory sting are heard from their frames on, and the frame
// before each, when nothing played, is silent.
TEST_F(RecordedSoundTest, AHitAndTheVictoryStingAreHeardFromTheirFrames) {
  storeBeforehand({{"guide_0", "0|3"}, {"commonLevel_9", "1|0"}, {"plane_0", "1|30|2|2|0|0|-1|-1|-1|-1"}});
  launchToStartPanel();
  SoundManager::getInstance()->changeMusic(orvo::MUSIC_MENU);
  ASSERT_FALSE(SoundManager::getInstance()->isMusic());
  game->openBattleWhenLoaded({orvo::MODE_CAMPAIGN, 9});
  for (int second = 0; second < 90 && framesPlaying("sound_14.").empty(); ++second) play(60);
  play(120);
  const int64_t frames = game->getFrameCount();
  game.reset();
  wav = *FileUtils::readFullPath(folder / "run.wav");
  ASSERT_EQ(wav.size(), 44 + (frames + 1) * kFrameSamples * 2);
  EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 8), "RIFFWAVEfmt ");
  EXPECT_TRUE(silent(0));

  std::vector<int64_t> hits;
  for (const char* impact : {"sound_24.", "sound_25.", "sound_26."})
    for (const int64_t at : framesPlaying(impact)) hits.push_back(at);
  std::sort(hits.begin(), hits.end());
  const auto hit = std::find_if(hits.begin(), hits.end(), [&](int64_t at) { return nothingPlayed(at - 1); });
  const auto stings = framesPlaying("sound_14.");
  ASSERT_NE(hit, hits.end());
  ASSERT_EQ(stings.size(), 1u);
  for (const int64_t at : {*hit, stings.front()}) {
    ASSERT_TRUE(nothingPlayed(at - 1)) << at;
    EXPECT_TRUE(silent(at - 1)) << at;
    EXPECT_FALSE(silent(at)) << at;
  }
}

}  // namespace
