#pragma once

#include <array>

#include "core/data/records/UD_Equip.h"

namespace orvo {

// An item's saved level stays below the cap of its advance stage; stage 4 is the last one.
inline constexpr std::array<int, 5> STAGE_LEVEL_CAP = {10, 20, 35, 50, 80};
inline constexpr int FINAL_STAGE = static_cast<int>(STAGE_LEVEL_CAP.size()) - 1;
inline constexpr int MAX_STAR = 5;

// What raising an item by one step costs, and how far it may go. Costs are read off the saved
// record as it is before the step; a step the item cannot take answers false from its can-test.
class EquipRules {
 public:
  // The last level of a stage (0-based); a stage outside the table counts as the nearest one.
  static int lastLevel(int order);
  static bool atLastLevel(const UD_Equip& item) { return item.level >= lastLevel(item.order); }

  // Gold for the next level.
  static int levelUpGold(int equipType, const UD_Equip& item);

  // Below star 5. Both are priced by the star the item reaches: pieces 20, 50, 100, 200 and 400
  // for stars 1 to 5, gems 50 × s².
  static bool canStarUp(const UD_Equip& item) { return item.star >= 0 && item.star < MAX_STAR; }
  static int starUpPieces(const UD_Equip& item);
  static int starUpGems(const UD_Equip& item);

  // Below the final stage.
  static bool canAdvance(const UD_Equip& item) { return item.order >= 0 && item.order < FINAL_STAGE; }
  static int advancePieces(const UD_Equip& item);
  static int advanceGems(int equipType, const UD_Equip& item);
};

}  // namespace orvo
