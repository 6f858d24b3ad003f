#pragma once

#include "engine/actions/Action.h"
#include "engine/base/BlockPool.h"
#include "engine/schedule/TickList.h"

namespace engine {

// The actions running on one node. The node is kept alive while they are stepped, so
// an action's callback may remove and free it.
class ActionSet final : public Ticker {
 public:
  explicit ActionSet(Node& target);

  // The action starts, and takes its first step, in the next pass over the actions.
  void run(Action* action);
  // The oldest running action with the tag, or null.
  Action* findByTag(int tag) const;
  size_t count() const;
  void stop(const Action* action);
  void stopByTag(int tag);
  void stopAll();

 private:
  struct Running {
    RefPtr<Action> action;  // null once stopped, until the next step sweeps it
    uint64_t addedInPass;
    bool started = false;
  };

  bool tick(float dt, uint64_t pass) override;

  Node& _target;
  // From the block pool: a node made after another was freed takes over its list's room.
  PoolVector<Running> _running;
};

}  // namespace engine
