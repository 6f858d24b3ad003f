/*
 * Builds larger actions out of smaller ones and supplies one-shot effects. An action's advance
 * answers nothing while it still runs, or else the part of dt it left unused; Sequence and Repeat
 * pass that rest to the next run within the same frame, so no time is lost at the joins. start
 * must come before advance, because it resets the progress that advance works from. The factories
 * at the end wrap the classes.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {

namespace {

using Leftover = std::optional<double>;
using Held = std::vector<RefPtr<Action>, PoolAllocator<RefPtr<Action>>>;

// Takes references to the actions and drops nulls, so a caller may leave out a sequence or spawn
// member by passing null. Counting first lets one reservation cover the list.
template <typename Actions>
Held hold(const Actions& actions) {
  const auto present = [](Action* a) { return a != nullptr; };
  Held held;
  held.reserve(static_cast<size_t>(std::count_if(actions.begin(), actions.end(), present)));
  std::copy_if(actions.begin(), actions.end(), std::back_inserter(held), present);
  return held;
}

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> effect) : _effect(std::move(effect)) {}
  void start(Node&) override {}
  // The effect runs here and not in start, because Repeat restarts its action a frame ahead of a
  // pass that takes no time. Answering the whole dt lets a following step run in the same frame.
  Leftover advance(Node& target, double dt) override {
    _effect(target);
    return dt;
  }

 private:
  std::function<void(Node&)> _effect;
};

// A function kept as it is: wrapped in an effect on the node it would outgrow std::function's own
// room and cost an allocation.
class Call final : public Action {
 public:
  explicit Call(std::function<void()> function) : _function(std::move(function)) {}
  void start(Node&) override {}
  Leftover advance(Node&, double dt) override {
    if (_function) _function();
    return dt;
  }

 private:
  std::function<void()> _function;
};

class Sequence final : public Action {
 public:
  template <typename Steps>
  explicit Sequence(const Steps& steps) : _steps(hold(steps)) {}
  void start(Node& target) override { enter(0, target); }
  // With dt 0.3 and 0.1 left of the current step, the step answers 0.2 and the next one is started
  // and advanced by 0.2 at once. An empty or finished sequence gives back all of dt.
  Leftover advance(Node& target, double dt) override {
    while (_current < _steps.size()) {
      const Leftover left = _steps[_current]->advance(target, dt);
      if (!left) return std::nullopt;
      dt = *left;
      // Starting a step only now lets it read the node as the step before left it.
      enter(_current + 1, target);
    }
    return dt;
  }

 private:
  void enter(size_t index, Node& target) {
    _current = index;
    if (index < _steps.size()) _steps[index]->start(target);
  }

  Held _steps;
  size_t _current = 0;
};

class Spawn final : public Action {
 public:
  explicit Spawn(const std::vector<Action*>& actions) : _actions(hold(actions)) {}
  void start(Node& target) override {
    // Sizes the flags that advance indexes and clears those of an earlier run.
    _finished.assign(_actions.size(), false);
    for (const auto& action : _actions) action->start(target);
  }
  Leftover advance(Node& target, double dt) override {
    // The action that ends last decides the rest: leftovers of 0.04 and 0.1 from a dt of 0.1 give
    // 0.04. Those that ended in earlier frames are skipped and those still running count as dt, so
    // neither lowers it.
    double least = dt;
    bool allFinished = true;
    for (size_t i = 0; i < _actions.size(); ++i) {
      if (_finished[i]) continue;
      const Leftover left = _actions[i]->advance(target, dt);
      _finished[i] = left.has_value();
      allFinished = allFinished && left;
      least = std::min(least, left.value_or(dt));
    }
    return allFinished ? Leftover(least) : std::nullopt;
  }

 private:
  Held _actions;
  std::vector<bool, PoolAllocator<bool>> _finished;
};

class Repeat final : public Action {
 public:
  // No count means forever.
  Repeat(Action* action, std::optional<unsigned> times) : _action(action), _times(times) {}
  void start(Node& target) override {
    _passes = 0;
    _action->start(target);
  }
  Leftover advance(Node& target, double dt) override {
    // An empty _times equals no number, so neither this test nor the one on _passes ever ends an
    // endless repeat.
    if (_times == 0u) return dt;
    for (;;) {
      const Leftover left = _action->advance(target, dt);
      if (!left) return std::nullopt;
      if (++_passes == _times) return left;
      _action->start(target);
      // An action that takes no time gets one pass per frame, or the frame would never end.
      if (*left >= dt) return std::nullopt;
      // A 0.1 action under a dt of 0.25 runs twice and begins a third pass with the remaining
      // 0.05.
      dt = *left;
    }
  }

 private:
  RefPtr<Action> _action;
  std::optional<unsigned> _times;
  unsigned _passes = 0;
};

class Speed final : public Action {
 public:
  // A negative factor becomes 0, which holds a timed action still. The action itself must not be
  // null, here as in Repeat.
  Speed(Action* action, float factor) : _action(action), _factor(std::max(factor, 0.f)) {}
  void start(Node& target) override { _action->start(target); }
  Leftover advance(Node& target, double dt) override {
    const Leftover left = _action->advance(target, dt * _factor);
    // Turns the rest back into the caller's time: at factor 2 a dt of 0.1 goes in as 0.2, and 0.06
    // left over comes out as 0.03. The test on the factor avoids dividing by zero.
    return left && _factor > 0 ? *left / _factor : left;
  }

 private:
  RefPtr<Action> _action;
  float _factor;
};

}  // namespace

Action* call(std::function<void()> function) { return make<Call>(std::move(function)); }

Action* removeSelf() {
  return make<Instant>([](Node& target) { target.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(steps); }
Action* sequence(std::initializer_list<Action*> steps) { return make<Sequence>(steps); }
Action* spawn(const std::vector<Action*>& actions) { return make<Spawn>(actions); }
Action* repeat(Action* action, unsigned times) { return make<Repeat>(action, times); }
Action* repeatForever(Action* action) { return make<Repeat>(action, std::nullopt); }
Action* speed(Action* action, float factor) { return make<Speed>(action, factor); }

}  // namespace engine::act
