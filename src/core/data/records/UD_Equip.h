#pragma once

#include "core/data/records/RecordText.h"
#include "engine/math/Numbers.h"

namespace orvo {

// A plane, wingman, armor or missile pod.
struct UD_Equip {
  int unlock = 0;
  int level = 0;
  int star = 0;
  int order = 0;  // advance stage
  int exp = 0;
  int expNeed = 0;  // derived when the record is read; the saved value is ignored
  int wearer = -1;  // the plane that wears this item
  // What a plane wears.
  int wingman = -1;
  int armor = -1;
  int missile = -1;

  template <typename Self>
  static auto fields(Self& item) {
    return RecordText::fieldList(item.unlock, item.level, item.star, item.order, item.exp, item.expNeed,
                                 item.wearer, item.wingman, item.armor, item.missile);
  }
  // The experience that takes an item of that stage from that level to the next.
  static int expNeedFor(int order, int level) {
    return engine::clampToInt(1000.0 * order * order + 50.0 * level + 50);
  }
  void init(const std::string& text) {
    RecordText::read(text, fields(*this));
    expNeed = expNeedFor(order, level);
  }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
