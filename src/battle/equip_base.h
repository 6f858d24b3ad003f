#pragma once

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
  equip_stat atk;
  equip_stat hp;
  equip_stat armor;
  equip_stat shootSpeed;
  int32_t grade = 0;
  int32_t order = 0;
  int32_t star = 0;

  // The stat's value at this grade, order and star.
  double value(const equip_stat& stat) const;
  // The fight capacity: attack plus HP plus ten times the armor.
  int64_t getFC() const;
};

}  // namespace orvo
