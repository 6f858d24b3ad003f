#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "battle/FormationManager.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/PoolManager.h"
#include "battle/RootNode.h"
#include "core/data/GameManager.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"

namespace {

using namespace orvo;
using namespace engine;

constexpr int kShots = 200;
constexpr int kEnemies = 40;
constexpr int kWarmUpFrames = 600;

GameScene* battle() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getRunningScene()); }
GameModel& model() { return *battle()->get_GameModel(); }

PhysicsBody* box(float width, float height) {
  PhysicsBody* body = PhysicsBody::create();
  body->addShape(PhysicsShape::createPolygon({{-width / 2, -height / 2},
                                              {width / 2, -height / 2},
                                              {width / 2, height / 2},
                                              {-width / 2, height / 2}}));
  return body;
}

// A campaign battle with rows of enemies and a steady stream of the hero's shots: in `columns`
// that miss the enemies, or that fly into them, so that every step has its hits.
class Crowd {
 public:
  explicit Crowd(bool hits) : _hits(hits), _game(options()) {
    _game.openBattleWhenLoaded({MODE_CAMPAIGN, 0});
    for (int i = 0; i < kWarmUpFrames && !(battle() && battle()->getGameState() == GAME_PLAYING); ++i)
      _game.step();
    // The crowd is the battle: no wave joins it.
    FormationManager::getInstance()->onPause();
    for (int i = 0; i < kEnemies; ++i) {
      RootNode* enemy = PoolManager::getInstance()->reuse(CLASS_ENEMY);
      enemy->onInit(i % 4);
      enemy->setPhysicsBody(box(80, 80));
      enemy->setGroup(GROUP_ENEMY);
      enemy->setHpAll(INT64_MAX / 2);
      enemy->setHp(INT64_MAX / 2);
      enemy->setPosition({60 + static_cast<float>(i % 8) * 100, 1000 + static_cast<float>(i / 8) * 150});
      enemy->setState(STATE_ACTIVE);
      model().addRootNode(enemy);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) step();
  }

  // One frame, with the shots that left the screen given back and new ones fired.
  void step() {
    int alive = 0;
    for (const EntityHandle& handle : model().getHeroBullets()) {
      RootNode* shot = handle.get();
      if (!shot || shot->getState() != STATE_ACTIVE) continue;
      if (shot->isOutScreen()) {
        shot->setState(STATE_FINISHED);
      } else {
        ++alive;
      }
    }
    for (; alive < kShots; ++alive) fire();
    _game.step();
  }

 private:
  static host::HostOptions options() {
    host::HostOptions options;
    options.assets = ORVO_ASSETS;
    options.data = ORVO_BENCH_DATA;
    options.fresh = true;
    options.seed = 1;
    return options;
  }

  void fire() {
    RootNode* shot = PoolManager::getInstance()->reuse(CLASS_BULLET);
    shot->onInit(0);
    // A pooled shot keeps the body it was given in an earlier life.
    if (!shot->getPhysicsBody()) shot->setPhysicsBody(box(10, 30));
    shot->setGroup(GROUP_HERO);
    shot->setAtk(1);
    const float column = static_cast<float>(_fired++ % 20);
    // The enemies stand from x 20 to 800.
    shot->setPosition({(_hits ? 60 : 900) + column * 8, 300 + static_cast<float>(_fired % 7) * 90});
    shot->setActionType(0);
    shot->setAngle(90);
    shot->setV(1500);
    shot->setState(STATE_ACTIVE);
    model().addRootNode(shot);
  }

  bool _hits;
  int _fired = 0;
  host::GameHost _game;
};

// One battle frame: the model's step over the lists, the physics step and the contacts.
void BattleStep(benchmark::State& state) {
  Crowd crowd(state.range(0) != 0);
  const uint64_t mallocsBefore = AllocationCounter::mallocs();
  for (auto _ : state) crowd.step();
  state.counters["mallocs/frame"] =
      benchmark::Counter(static_cast<double>(AllocationCounter::mallocs() - mallocsBefore) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BattleStep)->ArgName("hits")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
