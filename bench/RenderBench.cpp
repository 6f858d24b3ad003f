// The GL renderer on this machine's software rasteriser: milliseconds and draw calls per frame.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/Prop.h"
#include "core/data/GameManager.h"
#include "engine/app/Director.h"
#include "engine/graphics/GLFramebuffer.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"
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

constexpr int kShots = 200;
constexpr int kEnemyShots = 100;
constexpr int kEnemies = 40;
constexpr int kCoins = 40;
constexpr int kPowerUps = 10;
constexpr int kWarmUpFrames = 600;

orvo::GameScene* battle() {
  return dynamic_cast<orvo::GameScene*>(orvo::SceneManager::getInstance()->getRunningScene());
}

// A campaign battle frozen in a busy moment, its crowd made by the factory as waves, launchers
// and kills make it: eight waves of five enemies, each wave of one kind, in rows; 200 of the
// hero's shots of one kind and 100 enemy shots of three, over the whole screen; 40 coins and 10
// power-ups dropped.
void DrawBattle(benchmark::State& state) {
  using namespace orvo;
  host::HostOptions options = bench::newPlayer();
  options.seed = 1;
  host::GameHost game(options);
  game.openBattleWhenLoaded({MODE_CAMPAIGN, 0});
  for (int i = 0; i < kWarmUpFrames && !(battle() && battle()->getGameState() == GAME_PLAYING); ++i)
    game.step();
  FormationManager::getInstance()->onPause();
  GameModel& model = *battle()->get_GameModel();
  GameFactory* factory = GameFactory::getInstance();
  for (int i = 0; i < kEnemies; ++i) {
    EnemyPlane* enemy = factory->produceEnemyByID(i / 5, false, 1.0f);
    enemy->setPosition({140 + static_cast<float>(i % 5) * 200, 900 + static_cast<float>(i / 5) * 180});
    enemy->setGroup(GROUP_ENEMY);
    enemy->setState(STATE_ACTIVE);
    model.addRootNode(enemy);
  }
  const auto shoot = [&](int id, ENTITY_GROUP side, int i) {
    Bullet* shot = factory->produceBulletByID(id, side);
    shot->setGroup(side);
    shot->setPosition({static_cast<float>(40 + i * 37 % 1000), static_cast<float>(300 + i * 53 % 1500)});
    shot->setState(STATE_ACTIVE);
    model.addRootNode(shot);
  };
  for (int i = 0; i < kShots; ++i) shoot(0, GROUP_HERO, i);
  for (int i = 0; i < kEnemyShots; ++i) shoot(i % 3, GROUP_ENEMY, i);
  for (int i = 0; i < kCoins + kPowerUps; ++i) {
    Prop* prop = factory->producePropByID(i < kCoins ? 3 : 7 + i % 4);
    prop->initPropInfo({static_cast<float>(100 + i * 97 % 880), static_cast<float>(500 + i * 71 % 1200)});
    model.addRootNode(prop);
  }
  // A frame to settle the crowd into its layers; the drawing is then of that one moment.
  game.step();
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
