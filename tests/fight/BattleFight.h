#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/EntityHandle.h"
#include "engine/base/Ref.h"
#include "host/GameHost.h"

namespace orvo {
class FormationManager;
class GameScene;
}  // namespace orvo

namespace fight {

// What one fixed step of the battle cost and did.
struct StepFigures {
  std::chrono::nanoseconds wall{0};
  std::chrono::nanoseconds cpu{0};  // the thread's own CPU time
  uint64_t allocations = 0;
  // Made while the further waves sent their enemies, after the step and outside its figures (the
  // battle's own waves send theirs within the step).
  uint64_t sendingAllocations = 0;
  int shotsMade = 0;
  int contacts = 0;  // pairs touching after the step
};

// A campaign battle of the sample pack fought as a player would: the hero dragged to and fro by
// one finger and firing its launchers, the enemies flying their flight paths and firing, shots
// killing them with explosions, coins and power-ups dropped and collected. Besides the battle's
// own waves, `load` times ten further wave schedulers of the game send groups from the same
// wave map without end (leaving out the boss group), so the screen stays busy and the load
// scales. The hero's HP is topped up between steps so that the fight goes on.
class BattleFight {
 public:
  static constexpr int kWaveSetsPerLoad = 10;
  // Long enough that the fight has stopped growing: the hero at full power, each kind's most
  // alive at once nearly reached.
  static constexpr int kWarmUpSteps = 6000;

  // Plays to the battle, then `warmUpSteps` steps. Throws std::runtime_error when no battle opens.
  BattleFight(const host::HostOptions& options, int load, int warmUpSteps = kWarmUpSteps);
  ~BattleFight();
  BattleFight(const BattleFight&) = delete;
  BattleFight& operator=(const BattleFight&) = delete;

  // The battle scene's fixed step, timed and its allocations counted, then the rest of the frame
  // (the entities' actions, the finger, the further waves), untimed.
  StepFigures step();

  struct Alive {
    int enemies, shots, pickups;
    // The hero included.
    int entities() const { return 1 + enemies + shots + pickups; }
  };
  // Entities alive in the battle's lists.
  Alive alive() const;
  int entities() const { return alive().entities(); }
  // Enemies killed since the battle began.
  int kills() const;

 private:
  // Answers the allocations made while the further waves sent their enemies.
  uint64_t frame();
  void sendFurtherWaves();

  host::GameHost _game;
  std::vector<std::unique_ptr<orvo::FormationManager>> _waveSets;
  std::vector<orvo::EntityHandle> _shotsBefore;
  int _frame = 0;
  // Allocations are traced (ORVO_ALLOC_TRACE) only once the warm-up is over.
  bool _warm = false;
};

}  // namespace fight
