/*
 * Translates a hero's equipment values into what the attribute rows display, and gives each row
 * its icon and name.
 */
#include "screens/meta/AttributeRows.h"

#include "battle/HeroPlane.h"
#include "engine/base/Strings.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

// A type other than plane, wingman or armor falls through to the missile values.
EquipValues wornValues(const HeroPlane& hero, int equipType) {
  const equip_value value = equipType == EQUIP_PLANE     ? hero.getEV()
                            : equipType == EQUIP_WINGMAN ? hero.getWingmanEV()
                            : equipType == EQUIP_ARMOR   ? hero.getArmorEV()
                                                         : hero.getMissileEV();
  // The initialiser is positional, so this order has to match the order in which EquipValues takes
  // its values.
  return {value.atk, value.armor, value.shootSpeed, value.hp, value.fc};
}

std::string attributeText(int64_t value) {
  return value == 0 ? "--" : format("%lld", static_cast<long long>(value));
}

void nameAttributeRow(Node* row, int kind) {
  if (!row || kind < 0 || kind >= ATTRIBUTE_ROW_COUNT) return;
  // Icons are numbered in the order of ATTRIBUTE_ROWS: kind 0 loads planeUI(7).png and kind 3
  // planeUI(10).png, so reordering the table would mismatch icons and names.
  UITool::loadImageView(childNamed(row, "icon"), format("planeUI(%d).png", kind + 7), true,
                        PictureSource::Frame);
  UITool::adaptMultiLanguage(childNamed(row, "name"), ATTRIBUTE_ROWS[kind].nameKey);
}

}  // namespace orvo
