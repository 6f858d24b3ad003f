#include <benchmark/benchmark.h>

#include <deque>

#include "BenchGame.h"
#include "battle/Bullet.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "core/data/GameManager.h"
#include "fight/AllocationCounter.h"
#include "framework/SceneManager.h"

namespace {

using namespace orvo;

using bench::kLoadFrames;

constexpr int kSwitchFrames = 100;
constexpr int kBullets = 1000;
constexpr size_t kInFlight = 100;

// A thousand bullets of one map made by the factory from the pool, put in the battle's layer as
// a launcher puts them, and given back to the pool when they end, with a hundred in flight at any
// time as in a busy battle. Allocations are counted per bullet once the pool is warm.
void ProduceAndRecycleBullets(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  host::GameHost game(bench::newPlayer());
  game.step(kLoadFrames);
  SceneManager::getInstance()->onReplaceScene(SCENE_BATTLE, TRANSITION_FADE);
  game.step(kSwitchFrames);
  auto* model = dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel());
  GameFactory* factory = GameFactory::getInstance();
  std::deque<Bullet*> flying;
  const auto round = [&] {
    for (int i = 0; i < kBullets; ++i) {
      Bullet* bullet = factory->produceBulletByID(id, GROUP_HERO);
      bullet->setGroup(GROUP_HERO);
      bullet->setPosition(540, 600);
      bullet->setState(STATE_ACTIVE);
      model->addChild(bullet, 5);
      bullet->initFollows();
      flying.push_back(bullet);
      if (flying.size() > kInFlight) {
        flying.front()->setState(STATE_FINISHED);
        flying.front()->recycle();
        flying.pop_front();
      }
    }
  };
  round();
  round();
  uint64_t mallocs = 0, news = 0;
  int64_t produced = 0;
  for (auto _ : state) {
    const uint64_t mallocsBefore = AllocationCounter::mallocs(), newsBefore = AllocationCounter::news();
    round();
    mallocs += AllocationCounter::mallocs() - mallocsBefore;
    news += AllocationCounter::news() - newsBefore;
    produced += kBullets;
  }
  state.SetItemsProcessed(produced);
  state.counters["allocs_per_bullet"] = produced ? double(mallocs) / double(produced) : 0;
  state.counters["news_per_bullet"] = produced ? double(news) / double(produced) : 0;
}
// A plain bullet with a picture, and a missile with its streak and exhaust.
BENCHMARK(ProduceAndRecycleBullets)->Arg(0)->Arg(14)->Unit(benchmark::kMillisecond);

}  // namespace
