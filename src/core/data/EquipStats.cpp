/*
 * Computes the stats shown for an item from its definition map and its saved record. ItemStats::of
 * reads base and growth numbers, EquipStats::value applies the formula to one stat, values cuts
 * the results to whole numbers, and ofItem adds the armor a plane wears. The maps come from
 * GameData and the worn armor's record from UserDefaultDB, so both must be loaded before ofItem is
 * called.
 */
#include "core/data/EquipStats.h"

#include <algorithm>
#include <cmath>

#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace orvo {

using namespace engine;

namespace {

// The definition map of an item; a wingman's stats are those of its left half.
std::string mapName(int equipType, int index) {
  switch (equipType) {
    case EQUIP_PLANE:
      return format("plane(%d)", index);
    case EQUIP_WINGMAN:
      return format("wingman(%d)_left", index);
    case EQUIP_ARMOR:
      return format("armor(%d)", index);
    case EQUIP_MISSILE:
      return format("missile(%d)", index);
    default:
      return "";
  }
}

// For "Atk" this reads Atk, GG_Atk, OG_Atk and SG_Atk, in the field order of StatGrowth.
StatGrowth readStat(const ValueMap& properties, const std::string& name) {
  const auto number = [&](const std::string& key) { return valueAt(properties, key).asFloat(); };
  return {number(name), number("GG_" + name), number("OG_" + name), number("SG_" + name)};
}

EquipValues operator+(const EquipValues& a, const EquipValues& b) {
  return {a.atk + b.atk, a.armor + b.armor, a.shootSpeed + b.shootSpeed, a.hp + b.hp, a.fc + b.fc};
}

}  // namespace

ItemStats ItemStats::of(int equipType, int index) {
  const std::string name = mapName(equipType, index);
  const TmxMap* map = GameData::getInstance()->getData(name);
  const TmxObjectGroup* group = map ? map->getObjectGroup("Obj") : nullptr;
  if (!group) {
    logError("no definition map \"%s\" with an \"Obj\" group: its stats count as 0", name.c_str());
    return {};
  }
  const ValueMap& properties = group->properties;
  return {readStat(properties, "Atk"), readStat(properties, "Hp"), readStat(properties, "Armor"),
          readStat(properties, "ShootSpeed")};
}

// With base 100, GG 0.1, OG 0.05, SG 0.2, grade 4, order 1 and star 2: L = 4 + 1 × 20 = 24, s =
// 1.4, m = 140, g = 0.15, and the result is about 604. Only the table index is clamped: order 6
// counts 6 × 80 levels. Keep the float and double steps as they are, since a tiny difference can
// move a cut value by one.
double EquipStats::value(const StatGrowth& stat, int grade, int order, int star) {
  const int stage = std::clamp(order, 0, FINAL_STAGE);
  const double level = grade + (order >= 1 ? static_cast<double>(order) * STAGE_LEVEL_CAP[stage] : 0.0);
  const float s = std::fmaf(stat.SG, static_cast<float>(star), 1.f);
  const float m = stat.base * s;
  const float g = std::fmaf(stat.OG, static_cast<float>(order), stat.GG);
  return std::fma(static_cast<double>(m) * g, level, stat.base);
}

EquipValues EquipStats::values(const ItemStats& stats, int grade, int order, int star) {
  const double atk = value(stats.atk, grade, order, star);
  const double hp = value(stats.hp, grade, order, star);
  const double armor = value(stats.armor, grade, order, star);
  // Cut toward zero and held to a range where a plane's values and its armor's still add up: a
  // record far past any level that can be reached still shows a number.
  const auto cut = [](double v) {
    // Two values at this limit add up to 8e18, still within int64_t. The clamp comes before the
    // cast, which is undefined for a double out of range, and NaN is caught first because clamp
    // would let it through.
    constexpr double kLimit = 4e18;
    return std::isnan(v) ? 0 : static_cast<int64_t>(std::trunc(std::clamp(v, -kLimit, kLimit)));
  };
  // The order is that of EquipValues, not of ItemStats. With atk 12.7, hp 100.9 and armor 3.25, fc
  // is 12 + trunc(100 + 32.5) = 144, while the cut armor of 3 would give only 142.
  return {cut(atk), cut(armor), cut(value(stats.shootSpeed, grade, order, star)), cut(hp),
          cut(std::trunc(atk) + std::trunc(std::trunc(hp) + 10 * armor))};
}

EquipValues EquipStats::ofItem(int equipType, int index, const UD_Equip& item) {
  EquipValues result = values(ItemStats::of(equipType, index), item.level, item.order, item.star);
  // A negative armor index means that none is worn.
  if (equipType != EQUIP_PLANE || item.armor < 0) return result;
  const UD_Equip& armor = UserDefaultDB::getInstance()->getArmor(item.armor);
  EquipValues worn = values(ItemStats::of(EQUIP_ARMOR, item.armor), armor.level, armor.order, armor.star);
  worn.shootSpeed = 0;
  return result + worn;
}

}  // namespace orvo
