#pragma once

#include "core/data/records/RecordText.h"

namespace orvo {

// A local calendar time. Its text is only ever written.
struct UD_Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int yday = 0;  // day of the year, from 0
  int reserve = -1;
  int64_t stamp = 0;  // seconds since the year's second day began

  // Fills every field but `reserve`.
  void setTime(int64_t epochSeconds);
  // The stamp stands before `reserve` in the text.
  template <typename Self>
  static auto fields(Self& date) {
    return RecordText::fieldList(date.year, date.month, date.day, date.hour, date.minute, date.second,
                                 date.yday, date.stamp, date.reserve);
  }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
