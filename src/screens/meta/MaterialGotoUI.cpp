/*
 * Hands the base class a table of four buttons and their target screens; the last names no
 * tutorial.
 */
#include "screens/meta/MaterialGotoUI.h"

namespace orvo {

MaterialGotoUI::MaterialGotoUI()
    : GotoUI({{"WishBtn", UI_WISH, TUTORIAL_WISH, 18},
              {"SupplyBtn", UI_SUPPLY_SHOP, TUTORIAL_SUPPLY, 19},
              {"InstituteBtn", UI_BOX_ROOM, TUTORIAL_BOX_ROOM, 20},
              {"ShopBtn", UI_STORE_GOLD}}) {}

}  // namespace orvo
