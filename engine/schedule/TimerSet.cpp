/*
 * Keeps a node's timers and fires those that are due. Unscheduling only sets timesLeft to 0; the
 * next unpaused tick() moves such timers to the spares, from which schedule() takes them again.
 * The set is on the scheduler's list only while it has timers.
 */
#include "engine/schedule/TimerSet.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/schedule/Scheduler.h"

namespace engine {

void TimerSet::schedule(const std::string& key, float interval, Callback callback, int times) {
  // A new timer replaces those of the same key, but timers with an empty key pile up side by side.
  if (!key.empty()) unschedule(key);
  const uint64_t pass = join(Scheduler::getInstance().timerList());
  if (_spare.empty()) {
    // Room for the few timers a node has, in one go, both here and among the spares.
    if (_timers.capacity() == 0) {
      _timers.reserve(4);
      _spare.reserve(4);
    }
    _timers.push_back(
        std::make_unique<Timer>(Timer{{key.data(), key.size()}, interval, std::move(callback), times, pass}));
    return;
  }
  std::unique_ptr<Timer> timer = std::move(_spare.back());
  _spare.pop_back();
  // The key keeps the room its last one had.
  timer->key.assign(key.data(), key.size());
  timer->interval = interval;
  timer->callback = std::move(callback);
  timer->timesLeft = times;
  timer->addedInPass = pass;
  timer->elapsed = 0;
  _timers.push_back(std::move(timer));
}

void TimerSet::unschedule(const std::string& key) {
  for (const auto& timer : _timers) {
    if (std::string_view(timer->key) == key) timer->timesLeft = 0;
  }
}

void TimerSet::unscheduleAll() {
  for (const auto& timer : _timers) timer->timesLeft = 0;
}

bool TimerSet::isScheduled(const std::string& key) const {
  return std::any_of(_timers.begin(), _timers.end(), [&](const auto& timer) {
    return timer->timesLeft != 0 && std::string_view(timer->key) == key;
  });
}

bool TimerSet::tick(float dt, uint64_t pass) {
  for (size_t i = 0; i < _timers.size() && !isPaused(); ++i) {
    Timer& timer = *_timers[i];
    if (timer.timesLeft == 0 || timer.addedInPass == pass) continue;
    timer.elapsed += dt;
    if (timer.elapsed < timer.interval - kTimeTolerance) continue;
    // A negative count is never lowered, so such a timer repeats until unscheduled.
    if (timer.timesLeft > 0) --timer.timesLeft;
    // The callback gets the time really elapsed, and the excess is not carried over: with interval
    // 0.5 and frames of 0.2 it fires with 0.6, then starts from 0.
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0.0)));
  }
  // Spent timers move only after the loop, so a callback that reschedules its own key cannot have
  // its timer reused while it runs.
  size_t kept = 0;
  for (auto& timer : _timers) {
    if (timer->timesLeft != 0) {
      _timers[kept++] = std::move(timer);
    } else {
      // What the callback holds is let go now, as a destroyed timer would.
      timer->callback = nullptr;
      _spare.push_back(std::move(timer));
    }
  }
  _timers.resize(kept);
  return !_timers.empty();
}

}  // namespace engine
