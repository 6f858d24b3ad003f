#pragma once

#include <cstdint>

#include "core/data/records/UD_Equip.h"

namespace orvo {

// One stat of an item's definition map: its base value and its growth per level, per advance
// stage and per star.
struct StatGrowth {
  float base = 0;
  float GG = 0;
  float OG = 0;
  float SG = 0;
};

// The four stats of an item, from the "Obj" group of its definition map.
struct ItemStats {
  StatGrowth atk{};
  StatGrowth hp{};
  StatGrowth armor{};
  StatGrowth shootSpeed{};

  // By EQUIP_TYPE and index; all zero (logged) when the map or its group is missing.
  static ItemStats of(int equipType, int index);
};

// What the upgrade screens show of an item, each value cut toward zero; fc is the combat power.
struct EquipValues {
  int64_t atk = 0;
  int64_t armor = 0;
  int64_t shootSpeed = 0;
  int64_t hp = 0;
  int64_t fc = 0;
};

// The stat formula of the equipment, shared by everything that shows or flies an item.
class EquipStats {
 public:
  // base + base·(1 + SG·star)·(GG + OG·order)·L with L = grade + order·STAGE_LEVEL_CAP[order]
  // (no stage bonus at order 0): s, m and g in single precision, then m·g in double and one
  // fused multiply-add with L and the base.
  static double value(const StatGrowth& stat, int grade, int order, int star);
  // The four values, and fc = trunc(atk) + trunc(trunc(hp) + 10 × armor) with the armor's fraction.
  static EquipValues values(const ItemStats& stats, int grade, int order, int star);
  // An item at the level, stage and star of the record. A plane adds the values of the armor it
  // wears (from the saved state), all but the shoot speed.
  static EquipValues ofItem(int equipType, int index, const UD_Equip& item);
};

}  // namespace orvo
