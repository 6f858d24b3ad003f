#pragma once

namespace orvo {

// The store's products; indexes PAY_KEYS and PAY_PRODUCT_IDS.
enum PAY_INDEX : int {
  PAY_NONE = -1,
  PAY_FIRST_GEM_PACK = 0,
  PAY_LAST_GEM_PACK = 4,
  PAY_GEM_PACKAGE,
  PAY_FIGHTER_PACKAGE,
  PAY_VIP_CARD,
  PAY_INDEX_COUNT,
};

}  // namespace orvo
