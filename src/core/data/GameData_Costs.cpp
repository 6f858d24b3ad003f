#include <array>

#include "core/data/GameData.h"
#include "core/data/SavedIds.h"
#include "engine/math/Numbers.h"

namespace orvo {

using engine::clampToInt;

namespace {

using StepCosts = std::array<int, 6>;

// A step outside the table costs what the nearest one does.
int costOf(const StepCosts& costs, int step) {
  return costs[std::clamp(step, 0, static_cast<int>(costs.size()) - 1)];
}

}  // namespace

int GameData::NeedUpgradeGold(int /*item*/, int nextLevel, int equipType) {
  return clampToInt((equipType == EQUIP_PLANE ? 500.0 : 250.0) * nextLevel);
}

int GameData::NeedUpstarGem(int star) { return clampToInt(50.0 * star * star); }
// The fifth star takes 400 pieces: the table doubles on from 100 and 200.
int GameData::NeedUpstarMaterial(int star) { return costOf({10, 20, 50, 100, 200, 400}, star); }

int GameData::NeedUpOrderGem(int order, int equipType) {
  return clampToInt((equipType == EQUIP_PLANE ? 50.0 : 20.0) * order);
}

int GameData::NeedUpOrderMaterial(int order) { return costOf({10, 10, 20, 30, 40, 50}, order); }

}  // namespace orvo
