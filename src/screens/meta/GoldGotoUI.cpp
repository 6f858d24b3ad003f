/*
 * Gives the shared shortage popup its gold shortcuts and video; just the endless one can be
 * locked, with common text 20 as tip.
 */
#include "screens/meta/GoldGotoUI.h"

#include "core/data/Constants.h"

namespace orvo {

GoldGotoUI::GoldGotoUI()
    : GotoUI({{"ShopBtn", UI_STORE_GOLD},
              {"EndlessBtn", UI_ENDLESS_ITEMS, TUTORIAL_ENDLESS, 20},
              {"LevelBtn", UI_MAP}},
             &FreeVideoOffer::kGold) {}

}  // namespace orvo
