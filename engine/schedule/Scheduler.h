#pragma once

#include "engine/base/Instance.h"
#include "engine/schedule/TickList.h"
#include "engine/schedule/TimerSet.h"

namespace engine {

// Steps everything that depends on time: each frame all timers, then all actions.
// Nodes own theirs (Node::timers, Node::runAction); they run while the node is on stage.
class Scheduler {
 public:
  static Scheduler& getInstance() { return Instance<Scheduler>::get(); }

  // Timers that belong to no node: no scene change pauses or cancels them.
  TimerSet& timers() { return _timers; }

  void tick(float dt) {
    _timerList.tick(dt);
    _actionList.tick(dt);
  }

  TickList& timerList() { return _timerList; }
  TickList& actionList() { return _actionList; }

 private:
  TickList _timerList;
  TickList _actionList;
  TimerSet _timers{nullptr};
};

}  // namespace engine
