/*
 * Gives the shared shortage popup three shortcuts out of a gem shortage, and the gem video.
 */
#include "screens/meta/GemGotoUI.h"

#include "core/data/Constants.h"

namespace orvo {

GemGotoUI::GemGotoUI()
    : GotoUI({{"ShopBtn", UI_STORE_GEMS}, {"AchieveBtn", UI_ACHIEVEMENTS}, {"LevelBtn", UI_MAP}},
             &FreeVideoOffer::kGems) {}

}  // namespace orvo
