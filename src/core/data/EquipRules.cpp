/*
 * Turns an item's saved record into the arguments of GameData's price functions, which are asked
 * about the level, star or stage being reached, one above the saved one.
 */
#include "core/data/EquipRules.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "engine/math/Numbers.h"

namespace orvo {

// Order 2 has cap 35, so its last level is 34; order 9 is held to stage 4 and gives 79.
int EquipRules::lastLevel(int order) { return STAGE_LEVEL_CAP[std::clamp(order, 0, FINAL_STAGE)] - 1; }

int EquipRules::levelUpGold(int equipType, const UD_Equip& item) {
  return GameData::NeedUpgradeGold(item.order, engine::addClamped(item.level, 1), equipType);
}

// A record at star 5 still gets the price of star 5, so a price does not mean the step is allowed;
// canStarUp decides that.
int EquipRules::starUpPieces(const UD_Equip& item) {
  return GameData::NeedUpstarMaterial(std::clamp(engine::addClamped(item.star, 1), 1, MAX_STAR));
}

int EquipRules::starUpGems(const UD_Equip& item) {
  return GameData::NeedUpstarGem(engine::addClamped(item.star, 1));
}

int EquipRules::advancePieces(const UD_Equip& item) {
  return GameData::NeedUpOrderMaterial(engine::addClamped(item.order, 1));
}

int EquipRules::advanceGems(int equipType, const UD_Equip& item) {
  return GameData::NeedUpOrderGem(engine::addClamped(item.order, 1), equipType);
}

}  // namespace orvo
