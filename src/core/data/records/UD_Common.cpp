#include "core/data/records/UD_Common.h"

#include "core/data/Constants.h"
#include "engine/base/Strings.h"

namespace orvo {

void UD_Common::settle() {
  if (!timer.hasEnded()) return;
  if (state == SLOT_RUNNING) state = SLOT_READY;
  if (state == SLOT_COOLING) state = SLOT_FREE;
}

void UD_Common::init(const std::string& text) {
  const auto pieces = engine::split(text, INFO_SEPARATOR);
  state = engine::leadingInt(pieces[0]);
  if (pieces.size() > 1) count = engine::leadingInt(pieces[1]);
  if (pieces.size() > 2) timer.init(pieces[2]);
}

std::string UD_Common::toString() const {
  return engine::format("%d*%d*%s", state, count, timer.toString().c_str());
}

}  // namespace orvo
