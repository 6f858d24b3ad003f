#include "engine/actions/ActionSet.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/schedule/Scheduler.h"

namespace engine {

ActionSet::ActionSet(Node& target) : Ticker(&target), _target(target) {}

void ActionSet::run(Action* action) {
  // Room for the few actions a node runs at once, taken in one go: a node that is used again
  // and again does not grow its list a step at a time.
  if (_running.capacity() == 0) _running.reserve(8);
  if (action) _running.push_back({action, join(Scheduler::getInstance().actionList())});
}

Action* ActionSet::findByTag(int tag) const {
  for (const Running& entry : _running) {
    if (entry.action && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

size_t ActionSet::count() const {
  return std::count_if(_running.begin(), _running.end(),
                       [](const Running& e) { return e.action != nullptr; });
}

void ActionSet::stop(const Action* action) {
  for (Running& entry : _running) {
    if (entry.action == action) entry.action = nullptr;
  }
}

void ActionSet::stopByTag(int tag) {
  while (const Action* action = findByTag(tag)) stop(action);
}

void ActionSet::stopAll() {
  for (Running& entry : _running) entry.action = nullptr;
}

bool ActionSet::tick(float dt, uint64_t pass) {
  // By index throughout: callbacks may add entries, which moves the vector.
  for (size_t i = 0; i < _running.size() && !isPaused(); ++i) {
    const RefPtr<Action> action = _running[i].action;
    if (!action || _running[i].addedInPass == pass) continue;
    if (!std::exchange(_running[i].started, true)) action->start(_target);
    if (action->advance(_target, dt)) _running[i].action = nullptr;
  }
  _running.erase(std::remove_if(_running.begin(), _running.end(), [](const Running& e) { return !e.action; }),
                 _running.end());
  return !_running.empty();
}

}  // namespace engine
