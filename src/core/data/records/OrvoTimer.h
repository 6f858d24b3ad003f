#pragma once

#include <cstdint>
#include <string>

#include "core/data/records/RecordText.h"

namespace orvo {

// A wall-clock timer, in seconds since the epoch.
struct OrvoTimer {
  static constexpr int STOPPED = -1;
  static constexpr int RUNNING = 2;

  int64_t start = 0;
  int64_t end = 0;
  // Advanced by frame time, and caught up with the wall clock when the app comes back.
  double current = 0;
  int state = STOPPED;

  static OrvoTimer running(int64_t now, int seconds) {
    return {now, now + seconds, static_cast<double>(now), RUNNING};
  }

  // A stopped timer never counts as ended.
  bool hasEnded() const { return state != STOPPED && current >= static_cast<double>(end); }
  void advance(float dt) {
    if (state != STOPPED) current += dt;
  }
  // Never moves a timer back, nor past its end.
  void catchUp(int64_t now);
  // The seconds until the end, whole seconds, never below 0.
  int64_t secondsLeft() const;

  // "hh:mm:ss"; the hours are not capped at 24, and a negative count shows as 0.
  static std::string format(int64_t seconds);

  // "state|start|end|current", the last three with four decimals.
  template <typename Self>
  static auto fields(Self& timer) {
    return RecordText::fieldList(timer.state, RecordText::Seconds{timer.start},
                                 RecordText::Seconds{timer.end}, timer.current);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this)); }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
