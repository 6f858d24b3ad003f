#include "engine/schedule/TimerSet.h"

#include <algorithm>
#include <utility>

#include "engine/schedule/Scheduler.h"

namespace engine {

void TimerSet::schedule(const std::string& key, float interval, Callback callback, int times) {
  if (!key.empty()) unschedule(key);
  const uint64_t pass = join(Scheduler::getInstance().timerList());
  _timers.push_back(std::make_unique<Timer>(Timer{key, interval, std::move(callback), times, pass}));
}

void TimerSet::unschedule(const std::string& key) {
  for (const auto& timer : _timers) {
    if (timer->key == key) timer->timesLeft = 0;
  }
}

void TimerSet::unscheduleAll() {
  for (const auto& timer : _timers) timer->timesLeft = 0;
}

bool TimerSet::isScheduled(const std::string& key) const {
  return std::any_of(_timers.begin(), _timers.end(),
                     [&](const auto& timer) { return timer->timesLeft != 0 && timer->key == key; });
}

bool TimerSet::tick(float dt, uint64_t pass) {
  for (size_t i = 0; i < _timers.size() && !isPaused(); ++i) {
    Timer& timer = *_timers[i];
    if (timer.timesLeft == 0 || timer.addedInPass == pass) continue;
    timer.elapsed += dt;
    if (timer.elapsed < timer.interval - kTimeTolerance) continue;
    if (timer.timesLeft > 0) --timer.timesLeft;
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0.0)));
  }
  _timers.erase(
      std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->timesLeft == 0; }),
      _timers.end());
  return !_timers.empty();
}

}  // namespace engine
