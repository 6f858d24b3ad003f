/*
 * Plays a battle through the game host and measures its fixed update. The constructor steps the
 * game until the battle runs, takes the update off the scene's timers and sends the warm-up
 * through step(). Each step() copies the shot lists, calls the update between two readings of
 * clocks and allocation counter, then compares the lists. It ends with frame(), which tops up the
 * hero, feeds the further waves, moves the finger and lets the host do its own step.
 */
#include "fight/BattleFight.h"

#include <time.h>

#include <cmath>
#include <stdexcept>

#include "battle/FormationManager.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "fight/AllocationCounter.h"
#include "framework/SceneManager.h"

namespace fight {

using namespace orvo;
using namespace engine;

namespace {

constexpr int kMaxFramesToBattle = 1200;
// Exact as a float, and far more than the fight's shots take off between two top-ups.
constexpr int64_t kHeroHp = 10'000'000;
constexpr float kFrame = 1.0f / 60;

// Null while another scene runs. The constructor checks for that; the other methods rely on the
// battle it found.
GameScene* battle() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getRunningScene()); }

// Time this thread spent waiting, or other threads spent working, is not in it.
std::chrono::nanoseconds threadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

int aliveIn(const GameModel::Entities& list) {
  int alive = 0;
  for (const EntityHandle& handle : list) {
    const RootNode* node = handle.get();
    // A handle may have lost its entity, and a listed entity may no longer be active; both add 0.
    alive += node && node->getState() == STATE_ACTIVE;
  }
  return alive;
}

// The model's lists keep their order and only append: what follows the survivors is new.
int madeSince(const std::vector<EntityHandle>& before, const GameModel::Entities& after) {
  int made = 0;
  size_t i = 0;
  // With A B C before and A C D after, A matches, C skips the vanished B and uses up the old list,
  // and D counts as made. A new handle that is already empty again is not counted.
  for (const EntityHandle& handle : after) {
    while (i < before.size() && before[i] != handle) ++i;
    if (i < before.size()) {
      ++i;
    } else {
      made += handle.get() != nullptr;
    }
  }
  return made;
}

}  // namespace

BattleFight::BattleFight(const host::HostOptions& options, int load, int warmUpSteps) : _game(options) {
  _game.openBattleWhenLoaded({MODE_CAMPAIGN, 0});
  for (int i = 0; i < kMaxFramesToBattle && !(battle() && battle()->getGameState() == GAME_PLAYING); ++i)
    _game.step();
  // The loop also ends when its frames run out, so the state is asked once more.
  if (!battle() || battle()->getGameState() != GAME_PLAYING)
    throw std::runtime_error("the battle did not start");
  // The benchmark takes the fixed step itself, once a frame.
  battle()->timers().unschedule("onUpdate");
  // The battle's own waves would end it with a victory; the fight's waves go on instead.
  FormationManager::getInstance()->onPause();
  for (int i = 0; i < kWaveSetsPerLoad * load; ++i) {
    auto waves = std::make_unique<FormationManager>();
    waves->onLoadGameFomations(MODE_CAMPAIGN, 0);
    waves->startEmitFormation();
    _waveSets.push_back(std::move(waves));
  }
  // One finger down, dragging the hero from then on.
  _game.touch(TouchPhase::Began, {540, 400});
  // Up to 16384 handles fit before a step's copy of the shot lists has to grow the vector.
  _shotsBefore.reserve(1 << 14);
  for (int i = 0; i < warmUpSteps; ++i) step();
  _warm = true;
}

// Defined here, where FormationManager is complete; the header only declares it, and unique_ptr
// needs the full type to delete one.
BattleFight::~BattleFight() = default;

StepFigures BattleFight::step() {
  GameScene* scene = battle();
  const GameModel& model = *scene->get_GameModel();
  _shotsBefore.assign(model.getHeroBullets().begin(), model.getHeroBullets().end());
  // Hero shots come first in the shared vector; this is the border to the enemies' shots.
  const size_t heroShots = _shotsBefore.size();
  _shotsBefore.insert(_shotsBefore.end(), model.getEnemyBullets().begin(), model.getEnemyBullets().end());

  StepFigures figures;
  // Switched on before the counter is read, because trace() may itself allocate when it takes its
  // first backtrace.
  AllocationCounter::trace(_warm);
  const uint64_t allocations = AllocationCounter::mallocs();
  const auto cpu = threadTime();
  const auto wall = std::chrono::steady_clock::now();
  scene->onUpdate(kFrame);
  figures.wall = std::chrono::steady_clock::now() - wall;
  figures.cpu = threadTime() - cpu;
  AllocationCounter::trace(false);
  figures.allocations = AllocationCounter::mallocs() - allocations;

  // These copies allocate, so they are made after the step's count is taken and before frame()
  // begins its own.
  const std::vector<EntityHandle> heroBefore(_shotsBefore.begin(), _shotsBefore.begin() + heroShots);
  figures.shotsMade =
      madeSince(heroBefore, model.getHeroBullets()) +
      madeSince({_shotsBefore.begin() + heroShots, _shotsBefore.end()}, model.getEnemyBullets());
  if (const PhysicsWorld* world = scene->getPhysicsWorld())
    figures.contacts = static_cast<int>(world->getContactCount());
  // Last, since it moves the game on: shots and contacts above must show the state right after the
  // update.
  figures.sendingAllocations = frame();
  return figures;
}

uint64_t BattleFight::frame() {
  if (HeroPlane* hero = battle()->get_GameModel()->getHeroPlane()) {
    hero->setHpAll(kHeroHp);
    hero->setHp(kHeroHp);
  }
  // Brackets the waves alone; allocations of the touch and of the host's step enter neither
  // figure.
  const uint64_t allocations = AllocationCounter::mallocs();
  sendFurtherWaves();
  const uint64_t sending = AllocationCounter::mallocs() - allocations;
  // Side to side over the lower half, and up and down a little.
  ++_frame;
  // Taken from the frame count and not from a clock, so the finger's path is the same in every
  // run.
  const float t = static_cast<float>(_frame) * kFrame;
  // x swings between 160 and 920, y between 300 and 600, at different rates.
  _game.touch(TouchPhase::Moved, {540 + 380 * std::sin(t * 0.9f), 450 + 150 * std::sin(t * 0.37f)});
  _game.step();
  return sending;
}

void BattleFight::sendFurtherWaves() {
  for (const auto& waves : _waveSets) {
    waves->onUpdate(kFrame);
    if (!waves->canEmitNext()) continue;
    // Group after group, back to the first before the boss's.
    const int next = waves->getGroupCounter() + 1;
    // With the boss at 8, a counter of 6 loads group 7, while 7 starts over. The second test ends
    // the round when the groups run out before the boss's index.
    if (next >= waves->getBossIndex() || next >= waves->getGroupCount()) {
      waves->startEmitFormation();
    } else {
      waves->loadNextFormationGroup();
    }
  }
}

BattleFight::Alive BattleFight::alive() const {
  const GameModel& model = *battle()->get_GameModel();
  return {aliveIn(model.getEnemies()), aliveIn(model.getHeroBullets()) + aliveIn(model.getEnemyBullets()),
          aliveIn(model.getProps())};
}

int BattleFight::kills() const { return GameManager::getInstance()->getKilled(); }

}  // namespace fight
