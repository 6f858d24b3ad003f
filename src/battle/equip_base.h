#pragma once

#include <array>
#include <cstdint>

namespace orvo {

// One stat of an item: its base value and its growth per level, advance stage and star.
struct equip_stat {
  float base = 0;
  float GG = 0;
  float OG = 0;
  float SG = 0;
};

// What the five values of an item come to, for the upgrade screens.
struct equip_value {
  int64_t atk = 0;
  int64_t armor = 0;
  int64_t shootSpeed = 0;
  int64_t hp = 0;
  int64_t fc = 0;
};

// An item's four stats with its level (grade), advance stage (order) and stars.
struct equip_base {
  // The level bonus of each advance stage, by order; order 0 has none. 4 is the last stage.
  static constexpr std::array<int32_t, 5> kAdvanceTable = {10, 20, 35, 50, 80};
  static constexpr int32_t kLastOrder = static_cast<int32_t>(kAdvanceTable.size()) - 1;

  equip_stat atk;
  equip_stat hp;
  equip_stat armor;
  equip_stat shootSpeed;
  int32_t grade = 0;
  int32_t order = 0;
  int32_t star = 0;

  // An order read from a saved record, brought onto the advance table.
  static int32_t clampOrder(int32_t order);
  // The stat's value at this grade, order and star, before any conversion.
  double value(const equip_stat& stat) const;
  // The fight capacity: attack, plus HP, plus ten times the armor with its fraction.
  int64_t getFC() const;
  // The four values truncated toward zero, and the fight capacity.
  equip_value getValue() const;
};

}  // namespace orvo
