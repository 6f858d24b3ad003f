// The GL renderer on this machine's software rasteriser: milliseconds and draw calls per frame.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/app/Director.h"
#include "engine/graphics/GLFramebuffer.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"
#include "support/BusyBattle.h"
#include "support/Drawing.h"

namespace {

using namespace engine;

// Draws the running frame into a framebuffer of the frame's size, reading one pixel back so
// that the time counts the rasterising, not only the queueing.
void drawFrames(benchmark::State& state, GLRenderer& gl, const Director& director) {
  const View& view = *Director::getInstance().getView();
  GLFramebuffer screen(static_cast<int>(view.getFrameSize().width),
                       static_cast<int>(view.getFrameSize().height));
  gl.setTarget(
      {screen.getName(), screen.getWidth(), screen.getHeight(), view.getViewport(), view.getVisibleSize()});
  gl.resetStats();
  for (auto _ : state) {
    gl.clear({0, 0, 0, 255});
    director.draw(gl);
    benchmark::DoNotOptimize(gl.readPixels(0, 0, 1, 1));
  }
  state.counters["draw_calls"] =
      benchmark::Counter(gl.getStats().drawCalls, benchmark::Counter::kAvgIterations);
  state.counters["triangles"] =
      benchmark::Counter(gl.getStats().triangles, benchmark::Counter::kAvgIterations);
}

void DrawMainMenu(benchmark::State& state) {
  host::GameHost game(bench::newPlayer());
  game.step(bench::kLoadFrames);
  orvo::SceneManager::getInstance()->onReplaceScene(orvo::SCENE_MAIN, orvo::TRANSITION_FADE);
  game.step(120);
  drawFrames(state, game.screen().renderer(), Director::getInstance());
}
BENCHMARK(DrawMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busy battle of the host's snapshot test, drawn over and over.
void DrawBattle(benchmark::State& state) {
  host::HostOptions options = bench::newPlayer();
  options.seed = 1;
  host::GameHost game(options);
  if (!testsupport::openBusyBattle(game)) return state.SkipWithError("the battle did not start");
  drawFrames(state, game.screen().renderer(), Director::getInstance());
}
BENCHMARK(DrawBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

// 2000 sprites of four textures: laid out texture by texture they batch into four draw calls;
// interleaved, every sprite starts a batch of its own.
void DrawManySprites(benchmark::State& state) {
  const bool grouped = state.range(0) == 1;
  testsupport::Drawing drawing;
  Director& director = Director::getInstance();
  director.setView(View({810, 1850}));
  Scene* scene = Scene::create();
  RefPtr<Texture> textures[4];
  for (int t = 0; t < 4; ++t) textures[t] = make<Texture>(Image(32, 32, {uint8_t(60 * t), 200, 120, 255}));
  constexpr int kSprites = 2000;
  for (int i = 0; i < kSprites; ++i) {
    const int texture = grouped ? i * 4 / kSprites : i % 4;
    Sprite* sprite = Sprite::createWithTexture(textures[texture].get());
    sprite->setPosition({static_cast<float>(i * 37 % 810), static_cast<float>(i * 53 % 1850)});
    sprite->setRotation(static_cast<float>(i % 360));
    scene->addChild(sprite);
  }
  director.runWithScene(scene);
  director.runFrame();
  drawFrames(state, drawing.renderer, director);
  director.releaseScenes();
}
BENCHMARK(DrawManySprites)->ArgName("grouped")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
