/*
 * Asks the main menu for four screens, with the tutorial state set to locked and then to done, and
 * checks whether the screen or a tip dialog comes up. Each round starts over, so no dialog or
 * state of the previous one is left.
 */
#include "RewardScreens.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct BuildingsTest : testsupport::RewardScreens {};

// Each screen opens once its tutorial is no longer locked, due or done; until then a tip names
// when it opens.
TEST_F(BuildingsTest, TheMainMenuOpensTheShopsOnceTheirTutorialsAreUnlocked) {
  struct Case {
    int uiId;
    int tutorial;
    const char* screen;
    const char* lockedTip;
  };
  for (const Case& c :
       {Case{UI_WISH, TUTORIAL_WISH, "WishUI", "Opens at player level 3."},
        Case{UI_SUPPLY_SHOP, TUTORIAL_SUPPLY, "ShopUI", "Opens at player level 5."},
        Case{UI_BOX_ROOM, TUTORIAL_BOX_ROOM, "InstituteUI", "Play endless mode to open the box room."},
        Case{UI_BACKPACK, TUTORIAL_NONE, "BackpackUI", nullptr}}) {
    for (int state : {TUTORIAL_LOCKED, TUTORIAL_DONE}) {
      SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(state));
      startOver(SCENE_MAIN);
      if (c.tutorial != TUTORIAL_NONE) db().getGuide(c.tutorial).state = state;
      menu().gotoUI(c.uiId);
      step(kSettleFrames);
      // The backpack has neither a tutorial nor a tip, so it has to open in both rounds.
      const bool locked = c.lockedTip && state == TUTORIAL_LOCKED;
      EXPECT_EQ(host::childScreenNames(), Names({locked ? "TipDialogUI" : c.screen}));
      if (locked) {
        EXPECT_EQ(textOf("Info"), c.lockedTip);
      }
    }
  }
}

}  // namespace
