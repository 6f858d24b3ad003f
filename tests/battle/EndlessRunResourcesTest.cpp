// Thirty simulated minutes of an endless run, its hero dragged about under a finger held down, must
// leave the battle's resources where they stood after a warm-up: the nodes on the scene, the
// physics bodies, the timers and actions the scheduler steps, each pool and the heap. One line of
// figures is printed per simulated minute. Under the sanitizers, where a minute costs several
// times as much, the run is cut to fifteen minutes: enough for them to catch misuse of memory,
// while the normal build keeps watching the whole half hour for growth.
#include <malloc.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "battle/CachePool.h"
#include "battle/EndlessGameModel.h"
#include "battle/Prop.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/schedule/Scheduler.h"
#include "support/BattleTest.h"
#include "support/StubScreen.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator, which stands in for malloc's, answers for the heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace orvo;
using namespace engine;

constexpr int kFramesPerMinute = 60 * 60;
// The warm-up, then the first and the last stretch compared.
constexpr int kWarmUpMinutes = 2;
#if defined(ORVO_EMULATED)
constexpr int kMinutes = 8;
constexpr int kStretch = 3;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int kMinutes = 15;
constexpr int kStretch = 5;
#else
constexpr int kMinutes = 30;
constexpr int kStretch = 10;
#endif
// A round takes well under a minute and a half.
constexpr int kLeastRounds = kMinutes * 2 / 3;

size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// What a minute ends with. Entity counts swing with what is on the screen at that moment, so a
// stretch's mean may exceed the first stretch's by the slack; the heap by its own.
enum Figure {
  NODES,
  BODIES,
  TIMERS,
  ACTION_NODES,
  ACTIONS,
  BULLETS,
  ENEMIES,
  PICKUPS,
  LAUNCHERS,
  HEAP,
  FIGURES
};
struct FigureInfo {
  const char* name;
  int pooledKind;  // the pool counted, idle and in use; -1 for none
  double slack;
};
constexpr std::array<FigureInfo, FIGURES> kFigures = {{
    {"nodes", -1, 0.25},
    {"bodies", -1, 0.25},
    {"timers", -1, 0.25},
    {"action-nodes", -1, 0.25},
    {"actions", -1, 0.25},
    {"bullets", CLASS_BULLET, 0.1},
    {"enemies", CLASS_ENEMY, 0.1},
    {"pickups", CLASS_PROP, 0.1},
    {"launchers", CLASS_LAUNCHER, 0.1},
    {"heap-bytes", -1, 0.02},
}};
using Figures = std::array<double, FIGURES>;

class EndlessRunResourcesTest : public testsupport::BattleTest {
 protected:
  EndlessRunResourcesTest() : BattleTest(MODE_ENDLESS) {}

  static Figures measure() {
    Figures figures{};
    scene().walkInDrawOrder([&](Node& node) {
      ++figures[NODES];
      figures[ACTIONS] += static_cast<double>(node.actions().count());
    });
    if (const PhysicsWorld* world = scene().getPhysicsWorld())
      figures[BODIES] = static_cast<double>(world->getBodies().size());
    Scheduler& scheduler = Scheduler::getInstance();
    figures[TIMERS] = static_cast<double>(scheduler.timerList().size());
    figures[ACTION_NODES] = static_cast<double>(scheduler.actionList().size());
    for (size_t i = 0; i < kFigures.size(); ++i) {
      if (kFigures[i].pooledKind < 0) continue;
      if (const CachePool* pool = pools().getPool(kFigures[i].pooledKind))
        figures[i] = static_cast<double>(pool->getIdleCount() + pool->getInUseCount());
    }
    figures[HEAP] = static_cast<double>(heapBytesInUse());
    return figures;
  }
  static double mean(const std::vector<Figures>& minutes, size_t from, size_t figure) {
    double sum = 0;
    for (size_t i = from; i < from + kStretch; ++i) sum += minutes[i][figure];
    return sum / kStretch;
  }

  testsupport::StubScreens stubs;
};

TEST_F(EndlessRunResourcesTest, ThirtyMinutesKeepNodesPoolsTimersAndMemoryFlat) {
  playUntilRunning();
  // The hero shoots everything down and outlives every round, so that the rounds keep coming.
  hero().setAtk(1000000000000);
  hero().setHpAll(1000000000000000);
  hero().setHp(1000000000000000);
  const Vec2 start = hero().getPosition();
  game->touch(TouchPhase::Began, start);

  std::printf("minute  round");
  for (const FigureInfo& figure : kFigures) std::printf("  %s", figure.name);
  std::printf("\n");
  std::vector<Figures> minutes;
  for (int minute = 1; minute <= kMinutes; ++minute) {
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
      // A slow sway across the lower half of the screen, a move every tenth of a second.
      if (frame % 6 == 0) {
        const float phase = static_cast<float>(frame) / kFramesPerMinute * 2 * 3.14159265f * 6;
        game->touch(TouchPhase::Moved, start + Vec2(300 * std::sin(phase), 200 * std::sin(phase / 2)));
      }
      step();
    }
    ASSERT_EQ(model().getState(), MODEL_RUNNING) << "minute " << minute;
    minutes.push_back(measure());
    std::printf("%6d  %5d", minute, dynamic_cast<EndlessGameModel&>(model()).getRound());
    for (size_t i = 0; i < kFigures.size(); ++i)
      std::printf("  %*.0f", static_cast<int>(std::strlen(kFigures[i].name)), minutes.back()[i]);
    std::printf("\n");
  }
  game->touch(TouchPhase::Ended, start);
  EXPECT_GT(dynamic_cast<EndlessGameModel&>(model()).getRound(), kLeastRounds) << "the rounds did not come";

  for (size_t i = 0; i < kFigures.size(); ++i) {
    const double first = mean(minutes, kWarmUpMinutes, i);
    const double last = mean(minutes, kMinutes - kStretch, i);
    EXPECT_LE(last, first * (1 + kFigures[i].slack) + 1)
        << kFigures[i].name << ": minutes " << kWarmUpMinutes + 1 << " to " << kWarmUpMinutes + kStretch
        << " average " << first << ", the last " << kStretch << " " << last;
  }
}

// Power-ups bounce about the screen until the hero takes them; an endless run would pile them up.
// Past twenty the oldest stop turning back at the edges and leave, and are finished there.
TEST_F(EndlessRunResourcesTest, PastTwentyDriftingPowerUpsTheOldestDriftOffTheScreen) {
  playUntilRunning();
  holdWaves();
  std::vector<EntityHandle> drops;
  for (int i = 0; i < 25; ++i) {
    Prop* prop = GameFactory::getInstance()->producePropByID(7 + i % 4);
    prop->initPropInfo({540, 1600});
    model().addRootNode(prop);
    drops.emplace_back(prop);
  }
  step();
  for (size_t i = 0; i < drops.size(); ++i)
    EXPECT_EQ(static_cast<Prop*>(drops[i].get())->isDrifting(), i >= 5) << "drop " << i;

  const auto driftingListed = [] {
    return std::count_if(model().getProps().begin(), model().getProps().end(), [](const EntityHandle& prop) {
      return prop.get() && static_cast<Prop*>(prop.get())->isDrifting();
    });
  };
  for (int frame = 0; frame < 20 * 60; ++frame) {
    step();
    ASSERT_LE(driftingListed(), 20);
  }
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(drops[i].get(), nullptr) << "drop " << i << " is still there";
}

}  // namespace
