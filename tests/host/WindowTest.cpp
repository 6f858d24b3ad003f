#if ORVO_WINDOW
#include <SDL.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

#if !ORVO_WINDOW
TEST(WindowTest, TheMouseIsAFingerAndEscapeTheBackKey) {
  GTEST_SKIP() << "the host was built without its window (ORVO_WINDOW=OFF)";
}
#else

// The window on SDL's off-screen driver, with events pushed as a desktop would send them.
struct WindowTest : testsupport::GameTest {
  WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

  // A mouse button at the widget's middle, in the window's pixels.
  void mouse(Uint32 type, const std::string& widget) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 point = host::GameHost::centerOf(*game->findWidget(widget));
    const Size visible = Director::getInstance().getVisibleSize();
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(point.x / visible.width * width);
    event.button.y = static_cast<int>((1 - point.y / visible.height) * height);
    SDL_PushEvent(&event);
  }
};

TEST_F(WindowTest, TheMouseIsAFingerAndEscapeTheBackKey) {
  storeBeforehand({{"guide_0", "0|3"}});
  options.frame = {540, 960};
  launchToStartPanel();
  game->openWindow();
  ASSERT_NE(SDL_GL_GetCurrentWindow(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "QuenGames")
      << "the game's name, at any frame size";
  mouse(SDL_MOUSEBUTTONDOWN, "StartBtn");
  step(2);
  mouse(SDL_MOUSEBUTTONUP, "StartBtn");
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), orvo::SCENE_MAIN);

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&escape);
  step(kSettleFrames);
  EXPECT_EQ(host::screenNames().back(), "ExitUI");
}

// SDL's disk driver writes what the device plays to a file: the menu's music, as 32-bit floats.
TEST_F(WindowTest, TheSoundPlaysOnTheAudioDevice) {
  const std::string played = folder / "played.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  storeBeforehand({{"guide_0", "0|3"}});
  options.frame = {270, 480};
  launchTo(orvo::SCENE_MAIN);
  game->openWindow();
  step(60);
  game.reset();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  const std::string bytes = *FileUtils::readFullPath(played);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  // Most of the second went through, with the track in it.
  EXPECT_GT(samples.size(), 48000u);
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.1f);
}
#endif

}  // namespace
