#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "core/data/EquipStats.h"
#include "engine/scene/Node.h"

namespace orvo {

class HeroPlane;

// The four attribute rows of the equipment screens ("atkNode" ... "atkSpeedNode"), in the order
// of their icons: the row, the language key of its name, and the value it shows.
struct AttributeRow {
  const char* node;
  const char* nameKey;
  int64_t EquipValues::*value;
};
inline constexpr AttributeRow ATTRIBUTE_ROWS[] = {{"atkNode", "Attack", &EquipValues::atk},
                                                  {"hpNode", "HP", &EquipValues::hp},
                                                  {"armorNode", "Defence", &EquipValues::armor},
                                                  {"atkSpeedNode", "Speed", &EquipValues::shootSpeed}};
inline constexpr int ATTRIBUTE_ROW_COUNT = static_cast<int>(std::size(ATTRIBUTE_ROWS));

// What a plane flies with for an equipment type: itself (0), its wingmen (1), its armor (2) or
// its missile pod (3), as the rows show them.
EquipValues wornValues(const HeroPlane& hero, int equipType);
// A value as a row shows it: "--" for none.
std::string attributeText(int64_t value);
// Gives row `kind` its icon and the name of what it shows, once, when the screen is first filled.
void nameAttributeRow(engine::Node* row, int kind);

}  // namespace orvo
