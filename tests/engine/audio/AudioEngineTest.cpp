/*
 * Checks that sound files decode to 48 kHz stereo samples and that AudioEngine mixes its voices
 * correctly frame by frame. AudioClip decodes a file from the place a Cursor holds, and the engine
 * plays clips as voices known by the id that play() returns. Each mixFrame() moves the voices that
 * are not paused on by one game frame and gives their sum, so tests can compare whole buffers
 * exactly. Preload callbacks are different: they wait for step().
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using AudioEngineTest = testsupport::EngineTest;
using Mix = AudioEngine::Mix;

const std::string kEffect = testsupport::assetsDir() + "/sound/sound_9.ogg";
const std::string kMusic = testsupport::assetsDir() + "/music/music(1).ogg";
// Made with: sox -n -r 44100 -c 2 tone_440hz_44100.ogg synth 0.5 sine 440 gain -6
const std::string kVorbisTone = ORVO_SOURCE_DIR "/tests/engine/audio/tone_440hz_44100.ogg";

// The largest distance from zero, which is 0 for silence and for an empty buffer.
float peak(const float* samples, size_t count) {
  float top = 0;
  for (size_t i = 0; i < count; ++i) top = std::max(top, std::fabs(samples[i]));
  return top;
}
float peak(const Mix& mix) { return peak(mix.data(), mix.size()); }

// The whole file as one voice that does not loop would play it.
std::vector<float> decodeWhole(AudioClip& clip) {
  std::vector<float> samples;
  AudioClip::Cursor cursor;
  Mix piece;
  // got starts as a full piece only to enter the loop. A piece that comes back short marks the end
  // of the clip; if the length is an exact multiple of a piece, one more pass returns 0 and adds
  // nothing.
  for (size_t got = piece.size() / 2; got == piece.size() / 2;) {
    // Cleared on each pass so that nothing of the last piece is left in this one.
    piece.fill(0);
    got = clip.mixInto(cursor, piece.data(), piece.size() / 2, 1.f, false);
    // got counts stereo frames, each of them two floats.
    samples.insert(samples.end(), piece.begin(), piece.begin() + static_cast<long>(got * 2));
  }
  return samples;
}

TEST_F(AudioEngineTest, EverySampleFileDecodesToSoundOfItsFullLength) {
  std::vector<std::string> files;
  for (const char* folder : {"/sound", "/music"}) {
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::assetsDir() + folder))
      files.push_back(entry.path().string());
  }
  // Guards against the loop passing over empty folders; the numbers must follow when sound files
  // are added or removed.
  ASSERT_EQ(files.size(), 27u + 3u);
  for (const std::string& file : files) {
    const std::shared_ptr<AudioClip> clip = AudioClip::load(file);
    ASSERT_NE(clip, nullptr) << file;
    const std::vector<float> samples = decodeWhole(*clip);
    // The length a clip states must match what decoding it really yields, since other tests work
    // out from it when a voice ends.
    EXPECT_EQ(static_cast<int64_t>(samples.size() / 2), clip->length()) << file;
    EXPECT_GT(peak(samples.data(), samples.size()), 0.1f) << file;
    // Music is long enough to be streamed; effects are kept.
    EXPECT_EQ(clip->isStreamed(), file.find("/music/") != std::string::npos) << file;
  }
}

TEST_F(AudioEngineTest, OggVorbisAtAnotherRateIsBroughtTo48kHz) {
  const std::shared_ptr<AudioClip> clip = AudioClip::load(kVorbisTone);
  ASSERT_NE(clip, nullptr);
  const std::vector<float> samples = decodeWhole(*clip);
  // Half a second must be 24000 frames after conversion; at the file's own rate it would be 22050.
  EXPECT_NEAR(static_cast<double>(samples.size() / 2), 0.5 * 48000, 2);
  // Half a second of 440 Hz crosses zero upwards 220 times, in both channels alike.
  int rises = 0;
  // Starts at the second frame, so that i - 2 is the sample before in the same channel.
  for (size_t i = 2; i < samples.size(); i += 2) {
    rises += samples[i - 2] < 0 && samples[i] >= 0;
    ASSERT_NEAR(samples[i], samples[i + 1], 0.01f);
  }
  EXPECT_NEAR(rises, 220, 2);
}

TEST_F(AudioEngineTest, AFileThatIsMissingOrNoSoundIsReportedByName) {
  const std::string opus = *FileUtils::readFullPath(kEffect);
  // The two header pages, then no audio pages but noise.
  const std::string headers = opus.substr(0, opus.find("OggS", opus.find("OpusTags")));
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"empty.ogg", ""},
      {"notes.ogg", "these are words, not sound"},
      {"cut.ogg", opus.substr(0, 40)},  // headers cut short
      {"noise.ogg", headers + std::string(2000, '\x5a')},
  };
  AudioEngine& audio = AudioEngine::getInstance();
  std::string outcomes;
  for (const auto& file : cases) {
    files.write(file.name, file.content);
    audio.preload(file.name, [&](bool loaded) { outcomes += loaded ? "yes " : "no "; });
    // A file that cannot be decoded has to fail in both ways: the preload reports false and play
    // gives no voice.
    EXPECT_EQ(audio.play(file.name, false), AudioEngine::kInvalidId);
    EXPECT_TRUE(tookError(file.name)) << file.name;
  }
  audio.preload("gone.ogg", [&](bool loaded) { outcomes += loaded ? "yes " : "no "; });
  EXPECT_TRUE(tookError("gone.ogg: file not found"));
  // Callbacks come with the next frame, one for each of the four bad files and one for the missing
  // file.
  step();
  EXPECT_EQ(outcomes, "no no no no no ");
  EXPECT_TRUE(audio.getVoices().empty());
}

TEST_F(AudioEngineTest, PreloadsReportInTheNextFrameUnlessTheEngineHasEnded) {
  AudioEngine& audio = AudioEngine::getInstance();
  std::string trace;
  const auto note = [&](bool loaded) { trace += loaded ? "yes " : "no "; };
  audio.preload(kEffect, note);
  // Ending the engine drops the first preload's callback, while the two requested afterwards are
  // still answered. That is why the trace holds two words and not three.
  audio.end();
  audio.preload("gone.ogg", note);
  audio.preload(kEffect, note);
  EXPECT_EQ(trace, "");
  step();
  EXPECT_EQ(trace, "no yes ");
  EXPECT_TRUE(tookError("gone.ogg"));
}

TEST_F(AudioEngineTest, AFloodOfEffectsNeverCrowdsOutTheMusic) {
  AudioEngine& audio = AudioEngine::getInstance();
  const int music = audio.play(kMusic, true), firstEffect = audio.play(kEffect, false);
  // The music is the oldest voice and also paused, which makes it the likeliest to be given up if
  // room were made by age or by silence alone.
  audio.pause(music);
  // With these there are more requests than kMaxVoices, so the earliest effect has to make way.
  for (int i = 0; i < 100; ++i) audio.play(kEffect, false);
  EXPECT_EQ(audio.getState(music), AudioEngine::State::Paused);
  EXPECT_EQ(audio.getState(firstEffect), AudioEngine::State::Stopped);
  EXPECT_EQ(audio.getVoices().size(), AudioEngine::kMaxVoices);
}

TEST_F(AudioEngineTest, APausedTrackIsSilentAndResumesWhereItStood) {
  AudioEngine& audio = AudioEngine::getInstance();
  std::vector<Mix> heard;
  int track = audio.play(kMusic, true);
  for (int frame = 0; frame < 20; ++frame) {
    // Paused before frame 6 and resumed before frame 14: eight silent frames, and twelve heard
    // ones that go into the list.
    if (frame == 6) audio.pause(track);
    if (frame == 14) audio.resume(track);
    const Mix& mix = audio.mixFrame();
    if (frame >= 6 && frame < 14) {
      EXPECT_EQ(peak(mix), 0.f) << frame;
    } else {
      heard.push_back(mix);
    }
  }
  // The same as twelve frames played straight through.
  audio.stop(track);
  track = audio.play(kMusic, true);
  // Exact equality shows that resuming neither skipped nor repeated a sample.
  for (const Mix& expected : heard) ASSERT_EQ(audio.mixFrame(), expected);
  audio.pauseAll();
  EXPECT_EQ(peak(audio.mixFrame()), 0.f);
}

TEST_F(AudioEngineTest, EffectsEndOncePlayedOutLoopsGoRoundAndEachVoiceHasItsVolume) {
  AudioEngine& audio = AudioEngine::getInstance();
  const std::shared_ptr<AudioClip> effect = AudioClip::load(kEffect), music = AudioClip::load(kMusic);
  // Rounds up, because a last frame that is only partly filled still has to be mixed. With 800
  // samples to a game frame, a clip of 1601 would take 3.
  const auto frames = [](const AudioClip& clip) {
    return static_cast<int>((clip.length() + AudioEngine::kFramesPerGameFrame - 1) /
                            AudioEngine::kFramesPerGameFrame);
  };
  const int loud = audio.play(kEffect, false), soft = audio.play(kEffect, false, 0.25f);
  // Paused before anything is mixed, so that both voices are measured alone and over the same
  // opening samples. The peaks then differ by the volume only, a quarter.
  audio.pause(soft);
  const float loudPeak = peak(audio.mixFrame());
  audio.pause(loud);
  audio.resume(soft);
  EXPECT_NEAR(peak(audio.mixFrame()), loudPeak / 4, 1e-6f);
  audio.stop(soft);
  audio.resume(loud);
  // Counts from 1 because the first frame of this voice was mixed above.
  for (int frame = 1; frame < frames(*effect); ++frame) audio.mixFrame();
  EXPECT_EQ(audio.getState(loud), AudioEngine::State::Stopped);

  // Both kinds of file loop: the effect kept whole, the music streamed.
  const int effectLoop = audio.play(kEffect, true), musicLoop = audio.play(kMusic, true);
  // Running past the full length of the music means that a voice that did not loop would have
  // stopped by now.
  for (int frame = 0; frame < frames(*music) + 10; ++frame) audio.mixFrame();
  EXPECT_EQ(audio.getState(effectLoop), AudioEngine::State::Playing);
  EXPECT_EQ(audio.getState(musicLoop), AudioEngine::State::Playing);
  EXPECT_GT(peak(audio.mixFrame()), 0.1f);
}

TEST_F(AudioEngineTest, SkippedFramesMoveTheVoicesOnAsMixedOnesDo) {
  AudioEngine& audio = AudioEngine::getInstance();
  // Stopping everything first makes both voices start from their beginning, without which the runs
  // could not be compared.
  const auto playBoth = [&] {
    audio.stopAll();
    return std::pair(audio.play(kEffect, false), audio.play(kMusic, true, 0.5f));
  };
  playBoth();
  std::vector<Mix> heard;
  for (int frame = 0; frame < 40; ++frame) heard.push_back(audio.mixFrame());
  // After 1, 7 or 25 skipped frames, the rest must equal the same frames of the run that was mixed
  // throughout.
  for (const int skipped : {1, 7, 25}) {
    playBoth();
    for (int frame = 0; frame < skipped; ++frame) audio.skipFrame();
    for (int frame = skipped; frame < 40; ++frame) ASSERT_EQ(audio.mixFrame(), heard[frame]) << skipped;
  }
  // An effect skipped through ends as one played through does.
  const auto [effect, music] = playBoth();
  const std::shared_ptr<AudioClip> clip = AudioClip::load(kEffect);
  const int64_t frames =
      (clip->length() + AudioEngine::kFramesPerGameFrame - 1) / AudioEngine::kFramesPerGameFrame;
  // Skips all but the last frame, so the effect is still playing; the one skip after the loop ends
  // it, while the looping music goes on.
  for (int64_t frame = 1; frame < frames; ++frame) audio.skipFrame();
  EXPECT_EQ(audio.getState(effect), AudioEngine::State::Playing);
  audio.skipFrame();
  EXPECT_EQ(audio.getState(effect), AudioEngine::State::Stopped);
  EXPECT_EQ(audio.getState(music), AudioEngine::State::Playing);
}

}  // namespace
