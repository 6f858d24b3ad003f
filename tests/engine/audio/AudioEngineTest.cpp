#include "engine/audio/AudioEngine.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using AudioEngineTest = testsupport::EngineTest;

TEST_F(AudioEngineTest, PreloadsReportInTheNextFrameUnlessTheEngineHasEnded) {
  files.write("a.ogg", "");
  AudioEngine& audio = AudioEngine::getInstance();
  std::string trace;
  const auto note = [&](bool loaded) { trace += loaded ? "yes " : "no "; };
  audio.preload("a.ogg", note);
  audio.end();
  audio.preload("gone.ogg", note);
  audio.preload("a.ogg", note);
  EXPECT_EQ(trace, "");
  step();
  EXPECT_EQ(trace, "no yes ");
  EXPECT_TRUE(tookError("gone.ogg"));
}

TEST_F(AudioEngineTest, AFloodOfEffectsNeverCrowdsOutTheMusic) {
  files.write("a.ogg", "");
  AudioEngine& audio = AudioEngine::getInstance();
  const int music = audio.play("a.ogg", true), firstEffect = audio.play("a.ogg", false);
  audio.pause(music);
  for (int i = 0; i < 100; ++i) audio.play("a.ogg", false);
  EXPECT_EQ(audio.getState(music), AudioEngine::State::Paused);
  EXPECT_EQ(audio.getState(firstEffect), AudioEngine::State::Stopped);
}

}  // namespace
