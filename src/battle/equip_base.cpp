#include "battle/equip_base.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Numbers.h"

namespace orvo {

using engine::truncateTo;

int32_t equip_base::clampOrder(int32_t order) { return std::clamp(order, 0, kLastOrder); }

double equip_base::value(const equip_stat& stat) const {
  // An order past the table is a damaged record: it counts as the last stage.
  const int32_t stage = clampOrder(order);
  const int64_t level = int64_t{grade} + (stage >= 1 ? int64_t{stage} * kAdvanceTable[stage] : 0);
  // Single precision up to the product, as the upgrade screens show it.
  const float perStar = std::fma(stat.SG, static_cast<float>(star), 1.0f);
  const float scaled = stat.base * perStar;
  const float growth = std::fma(stat.OG, static_cast<float>(stage), stat.GG);
  return std::fma(static_cast<double>(scaled) * growth, static_cast<double>(level),
                  static_cast<double>(stat.base));
}

int64_t equip_base::getFC() const {
  const double hpAndArmor = static_cast<double>(truncateTo<int64_t>(value(hp))) + 10 * value(armor);
  // Both parts are far from the ends of int64 with any real item; stop there all the same.
  int64_t fc = 0;
  if (__builtin_add_overflow(truncateTo<int64_t>(value(atk)), truncateTo<int64_t>(hpAndArmor), &fc))
    return hpAndArmor > 0 ? INT64_MAX : INT64_MIN;
  return fc;
}

equip_value equip_base::getValue() const {
  equip_value values;
  values.atk = truncateTo<int64_t>(value(atk));
  values.armor = truncateTo<int64_t>(value(armor));
  values.shootSpeed = truncateTo<int64_t>(value(shootSpeed));
  values.hp = truncateTo<int64_t>(value(hp));
  values.fc = getFC();
  return values;
}

}  // namespace orvo
