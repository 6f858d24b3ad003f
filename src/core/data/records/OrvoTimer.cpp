#include "core/data/records/OrvoTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/data/Constants.h"
#include "engine/base/Strings.h"

namespace orvo {

namespace {

// Anything that whole seconds cannot hold reads as 0, like any other piece without a number.
double readSeconds(const std::string& piece) {
  const double seconds = std::strtod(piece.c_str(), nullptr);
  return std::fabs(seconds) < 9e18 ? seconds : 0;
}

}  // namespace

void OrvoTimer::catchUp(int64_t now) {
  if (state == RUNNING && static_cast<double>(now) >= current)
    current = static_cast<double>(std::min(now, end));
}

void OrvoTimer::init(const std::string& text) {
  const auto pieces = engine::split(text, RECORD_SEPARATOR);
  state = engine::leadingInt(pieces[0]);
  if (pieces.size() > 1) start = static_cast<int64_t>(readSeconds(pieces[1]));
  if (pieces.size() > 2) end = static_cast<int64_t>(readSeconds(pieces[2]));
  if (pieces.size() > 3) current = readSeconds(pieces[3]);
}

std::string OrvoTimer::toString() const {
  return engine::format("%d|%.4f|%.4f|%.4f", state, static_cast<double>(start), static_cast<double>(end),
                        current);
}

}  // namespace orvo
