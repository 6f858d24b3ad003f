/*
 * Puts a table of paid buttons through the same double tap and checks that each wallet falls by
 * exactly one price. A row brings a function that prepares the player and finds the button, a
 * function that reads the wallet, and the expected price. The loop at the end starts over, fills
 * the purse, runs the row's setup, reads the wallet, taps twice and reads it again. The setups run
 * inside that loop, while the prices are worked out earlier, as the table is built.
 */
#include <functional>

#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "screens/campaign/PropSelectUI.h"
#include "screens/meta/EquipInfoTable.h"
#include "screens/meta/InstituteUI.h"
#include "screens/meta/MaterialInfoUI.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/OperaUI.h"
#include "screens/meta/PayUI.h"
#include "screens/meta/PlaneUI.h"
#include "screens/meta/ShopUI.h"
#include "screens/meta/WishUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct PaidButtonTest : testsupport::MenuScreenTest {
  static User& user() { return db().getUser(); }
  // Searches the whole scene, not just the screen it has shown, so the name must lead to the right
  // button there. A failed search reaches the loop's null check.
  template <typename Screen>
  Node* showing(Screen* screen, const std::string& button) {
    show(screen);
    return descendantNamed(&scene(), button);
  }
  // The dialog is set up for plane 0, so the rows using it have to prepare and read plane 0 too. A
  // null dialog is handed back without being initialized.
  OperaUI* opera(int mode) {
    OperaUI* dialog = OperaUI::create(mode);
    EquipInfoTable table;
    table.load();
    if (dialog) dialog->initOperaInfo(nullptr, table, EQUIP_PLANE, 0);
    return dialog;
  }
};

// A player's double tap: the second tap lands in the frame after the first. Whatever a paid button
// buys, it is bought once.
TEST_F(PaidButtonTest, TwoTapsInConsecutiveFramesPayOnce) {
  struct Case {
    const char* what;
    std::function<Node*()> open;  // sets the player up and answers the button
    // Has to fall as the player pays, because the check is the first reading minus the second. A
    // record that counts up, like the gem wishes, is therefore negated.
    std::function<int64_t()> wallet;
    int64_t price;
  };
  const auto gems = [] { return int64_t{db().getGem()}; };
  const auto gold = [] { return int64_t{db().getGold()}; };
  const auto planePieces = [] { return int64_t{db().getMaterial(EQUIP_PLANE, 0).count}; };
  const Case cases[] = {
      {"a paid refresh of the supply shop",
       [&] {
         // While this tutorial is due a refresh costs nothing, so it is marked done before the
         // price is tested.
         db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DONE;
         // A refresh costs ten gems times the count. Count 1 gives 10, and a second payment would
         // take 20 more and show up as 30.
         db().getCommon(DAILY_SUPPLY) = {SLOT_RUNNING, 1,
                                         OrvoTimer::running(UserDefaultDB::systemTime(), 7200)};
         return showing(ShopUI::create(ShopUI::TAB_SUPPLY), "refreshBtn");
       },
       gems, 10},
      {"a lot of the supply shop",
       [&] {
         db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DONE;
         db().getShopMaterials() = std::vector<UD_Material>(7, {MATERIAL_PLANE, 1, 1});
         show(ShopUI::create(ShopUI::TAB_SUPPLY));
         return descendantNamed(descendantNamed(&scene(), "items")->getChildren().front().get(), "buyBtn");
       },
       gems, 10},
      {"gold for gems in the store",
       [&] {
         show(PayUI::createOnPage(UI_STORE_GOLD));
         return descendantNamed(descendantNamed(descendantNamed(&scene(), "GoldPanel"), "pay_0"), "PayBtn");
       },
       gems,
       JsonTool::GetInt(JsonTool::GetElement(GameData::getInstance()->getIapValue("Golds"), 0), "price")},
      {"a level for gold",
       [&] {
         user().level = 10;
         return showing(opera(OPERA_LEVEL_UP), "operaBtn");
       },
       gold, 500},
      {"a star",
       [&] {
         // Enough for five stars at 20 pieces, so a second payment would go through and be seen,
         // not be refused for want of pieces.
         db().getMaterial(EQUIP_PLANE, 0).count = 100;
         return showing(opera(OPERA_STAR_UP), "operaBtn");
       },
       planePieces, 20},
      {"an advance",
       [&] {
         // The 9 in the second field and the 9 given to expNeedFor belong together; change both or
         // neither.
         db().getEquip(EQUIP_PLANE, 0) = {1, 9, 0, 0, 0, UD_Equip::expNeedFor(0, 9)};
         db().getMaterial(EQUIP_PLANE, 0).count = 100;
         return showing(opera(OPERA_ADVANCE), "operaBtn");
       },
       planePieces, 10},
      {"an unlock in the hangar",
       [&] {
         db().getMaterial(EQUIP_PLANE, 5).count = 100;
         db().setEquipPlane(5);
         switchTo(SCENE_HANGAR);
         // Casting to a reference throws std::bad_cast if the front screen is not the hangar's, so
         // the test stops here.
         auto& hangar = dynamic_cast<PlaneUI&>(*scene().getScreens().front());
         hangar.updateEquipInfo(EQUIP_PLANE, 5, false);
         return hangar.getOperaBtn();
       },
       [] { return int64_t{db().getMaterial(EQUIP_PLANE, 5).count}; }, 10},
      {"a box opened fast",
       [&] {
         db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE;
         db().getBox(1) = {SLOT_PLACED, 0};
         db().startBox(1, InstituteUI::getBoxDuration(0));
         show(InstituteUI::create());
         return childNamed(descendantNamed(&scene(), "BoxNode_1"), "OperaBtn");
       },
       gems, InstituteUI::getBoxFastGem(0)},
      {"ten gem wishes",
       [&] {
         db().getGuide(TUTORIAL_WISH).state = TUTORIAL_DONE;
         return showing(WishUI::create(), "gemTenBtn");
       },
       [] { return int64_t{-db().getAchievementRecord(KIND_GEM_WISH).progress}; }, 10},
      {"a material bought in its panel",
       [&] {
         MaterialInfoUI* panel = MaterialInfoUI::create(INFO_BUY);
         // 600 is the price of the three together: the row expects to pay 600, not 1800.
         if (panel) panel->initMaterialInfo({MATERIAL_EXP_BALL, 0, 3, 600, CURRENCY_GOLD});
         return showing(panel, "ConfirmBtn");
       },
       gold, 600},
      {"a held box opened in its panel",
       [&] {
         db().getMaterial(MATERIAL_BOX, 2).count = 5;
         MaterialInfoUI* panel = MaterialInfoUI::create(INFO_HOLDING);
         if (panel) panel->initMaterialInfo(db().getMaterial(MATERIAL_BOX, 2));
         return showing(panel, "ConfirmBtn");
       },
       [] { return int64_t{db().getMaterial(MATERIAL_BOX, 2).count}; }, 1},
      {"an item for the endless run",
       [&] {
         db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DONE;
         show(PropSelectUI::create());
         return descendantNamed(descendantNamed(&scene(), "propPanel_2"), "buyBtn");
       },
       gold, PropSelectUI::getPrice(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    user().gold = 50000;
    user().gem = 5000;
    Node* button = c.open();
    ASSERT_NE(button, nullptr);
    // Read after the setup, so that nothing the setup spends or grants counts as payment.
    const int64_t before = c.wallet();
    // Worked out once, before the first tap. The node may have moved or gone by the second, which
    // hits the same spot without touching the pointer.
    const Vec2 at = host::GameHost::centerOf(*button);
    game->tap(at);
    step();
    game->tap(at);
    // Gives a late second payment time to happen before the wallet is read.
    step(kSettleFrames);
    EXPECT_EQ(before - c.wallet(), c.price);
  }
}

}  // namespace
