/*
 * Runs a function when a wait ends unanswered; the stored function also marks that a wait is on,
 * so restart and stop do nothing while it is empty.
 */
#include "core/app/AnswerDeadline.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/schedule/Scheduler.h"

namespace orvo {

namespace {

engine::TimerSet& timers() { return engine::Scheduler::getInstance().timers(); }

}  // namespace

void AnswerDeadline::start(std::function<void()> giveUp) {
  _giveUp = std::move(giveUp);
  schedule();
}

void AnswerDeadline::restart() {
  if (_giveUp) schedule();
}

void AnswerDeadline::stop() {
  if (std::exchange(_giveUp, nullptr)) timers().unschedule(_timerName);
}

void AnswerDeadline::schedule() {
  timers().scheduleOnce(_timerName, kSeconds, [this](float) {
    engine::logError("the Java part has not answered the %s in %.0f s; given up as failed",
                     _timerName.c_str(), kSeconds);
    // Emptied before the call, so a stop() made inside giveUp finds no wait to end.
    if (const auto giveUp = std::exchange(_giveUp, nullptr)) giveUp();
  });
}

}  // namespace orvo
