#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "battle/Prop.h"
#include "core/data/GameManager.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"

namespace {

using namespace orvo;
using namespace engine;
using Clock = std::chrono::steady_clock;

// At 1x: what a busy screen holds.
constexpr int kBullets = 300;
constexpr int kEnemies = 40;
constexpr int kPickups = 50;
// Pickup kinds 4 to 6.
constexpr int kFirstDriftingScored = 4;
constexpr int kWarmUpFrames = 600;
constexpr int64_t kLongHp = INT64_MAX / 4;

GameScene* battle() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getRunningScene()); }
GameModel& model() { return *battle()->get_GameModel(); }

int alive(const GameModel::Entities& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const EntityHandle& entity) {
    const RootNode* node = entity.get();
    return node && node->getState() == STATE_ACTIVE;
  }));
}

// A campaign battle under way with `scale` times a busy screen, every entity made by the
// factory as the battle makes it: enemies in rows over the upper right, firing their own
// launchers; drifting pickups in a band between them and the hero; the hero firing its weapons,
// with shots of its own kind flying up (a third of them into the rows, the others up the left
// half) and enemy shots flying down the left half beside it. Each frame tops the shots and the
// pickups up to their numbers again as they hit, leave or are collected.
class Crowd {
 public:
  explicit Crowd(int scale) : _scale(scale), _game(options()) {
    _game.openBattleWhenLoaded({MODE_CAMPAIGN, 0});
    for (int i = 0; i < kWarmUpFrames && !(battle() && battle()->getGameState() == GAME_PLAYING); ++i)
      _game.step();
    // The crowd is the battle: no wave joins it.
    FormationManager::getInstance()->onPause();
    HeroPlane* hero = model().getHeroPlane();
    hero->setHpAll(kLongHp);
    hero->setHp(kLongHp);
    // The rows stand over the right half, five columns to a scale.
    const int columns = 5 * scale;
    for (int i = 0; i < kEnemies * scale; ++i) {
      EnemyPlane* enemy = GameFactory::getInstance()->produceEnemyByID(i % 4, true, 1);
      if (!enemy) continue;
      enemy->setHpAll(kLongHp);
      enemy->setHp(kLongHp);
      const float x = 600 + static_cast<float>(i % columns) * 400 / static_cast<float>(columns - 1);
      enemy->setPosition({x, 1100 + static_cast<float>(i / columns) * 100});
      enemy->setGroup(GROUP_ENEMY);
      enemy->setDrawNode(model().getDrawNode());
      // No scripts: each stays where it is until it is destroyed.
      enemy->initActions("", "", "");
      model().addRootNode(enemy);
    }
    // The battle's own step is held: the benchmark takes it, and times it.
    battle()->setGameState(GAME_HERO_FLYING_IN);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      battle()->stepBattle();
      frame();
    }
  }

  // The fixed step, timed, with the heap allocations it made.
  Clock::duration step(uint64_t& allocations) {
    const uint64_t before = AllocationCounter::mallocs();
    AllocationCounter::trace(true);
    const auto start = Clock::now();
    battle()->stepBattle();
    const auto took = Clock::now() - start;
    AllocationCounter::trace(false);
    allocations += AllocationCounter::mallocs() - before;
    return took;
  }

  // The crowd made up, and the rest of the frame.
  void frame() {
    int heroShots = alive(model().getHeroBullets()), enemyShots = alive(model().getEnemyBullets());
    for (; heroShots < kBullets * _scale * 2 / 3; ++heroShots) fire(GROUP_HERO);
    for (; enemyShots < kBullets * _scale / 3; ++enemyShots) fire(GROUP_ENEMY);
    for (int pickups = alive(model().getProps()); pickups < kPickups * _scale; ++pickups) drop();
    _game.step();
  }

  int entities() const {
    return alive(model().getHeroBullets()) + alive(model().getEnemyBullets()) + alive(model().getEnemies()) +
           alive(model().getProps());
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

  void fire(int side) {
    Bullet* shot = GameFactory::getInstance()->produceBulletByID(0, side);
    if (!shot) return;
    const bool hero = side == GROUP_HERO;
    const auto lane = static_cast<float>(_fired++ % 24);
    const float x = hero ? (_fired % 3 == 0 ? 600 + lane * 17 : 30 + lane * 20) : 60 + lane * 15;
    shot->setGroup(side);
    shot->setPosition(
        {x, hero ? 300 + static_cast<float>(_fired % 9) * 60 : 1700 - static_cast<float>(_fired % 9) * 60});
    shot->setRotation(hero ? 0 : 180);
    shot->setAngle(hero ? 90 : 270);
    shot->setAtk(1);
    shot->initActions("", "", "");
    shot->setState(STATE_ACTIVE);
    model().addRootNode(shot);
    shot->initFollows();
  }

  // A scored pickup that drifts: neither a coin, which flies to the hero, nor a power-up, whose
  // effect would change the battle (the sprint destroys every enemy on the screen).
  void drop() {
    Prop* pickup = GameFactory::getInstance()->producePropByID(kFirstDriftingScored + _dropped % 3);
    if (!pickup) return;
    const int slot = _dropped++ % 100;
    pickup->initPropInfo({40 + static_cast<float>(slot % 25) * 40, 800 + static_cast<float>(slot / 25) * 40});
    model().addRootNode(pickup);
  }

  int _scale;
  int _fired = 0;
  int _dropped = 0;
  host::GameHost _game;
};

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The battle's fixed step (the model's step, the world's step and its contacts) with 300 shots,
// 40 enemies and 50 pickups, times the argument; the median and the 99th percentile of a step,
// the heap allocations per step once warm, the entities alive and the median cost of each.
void BattleFixedStep(benchmark::State& state) {
  const auto scale = static_cast<int>(state.range(0));
  Crowd crowd(scale);
  std::vector<double> times;
  times.reserve(1 << 16);
  uint64_t allocations = 0;
  int entities = 0;
  for (auto _ : state) {
    const Clock::duration took = crowd.step(allocations);
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    if (times.size() < times.capacity()) times.push_back(microseconds(took));
    state.PauseTiming();
    entities += crowd.entities();
    crowd.frame();
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  const auto at = [&times](double share) {
    return times.empty() ? 0 : times[static_cast<size_t>(share * double(times.size() - 1))];
  };
  const auto steps = static_cast<double>(state.iterations());
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  state.counters["entities"] = entities / steps;
  state.counters["median_ns_per_entity"] = entities ? at(0.5) * 1000 / (entities / steps) : 0;
}
BENCHMARK(BattleFixedStep)
    ->ArgName("x")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
