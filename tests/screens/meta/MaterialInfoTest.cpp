/*
 * Drives the material panel through its three uses: looking at a material, holding one and buying
 * one. Each test seeds the saved state through db(), pushes a panel on the main menu, taps its
 * button, then compares counts, money, tips, reports and open screens. A held box leads on to the
 * screen of its draws, which is followed until it closes. The last test makes a purchase and opens
 * a box in a process that is killed, then reads the save back in a new launch.
 */
#include <csignal>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "screens/meta/MaterialInfoUI.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/WishGetUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct MaterialInfoTest : testsupport::MenuScreenTest {
  MaterialInfoUI* panel(int mode, const UD_Material& material) {
    MaterialInfoUI* shown = MaterialInfoUI::create(mode);
    if (shown) shown->initMaterialInfo(material);
    return show(shown);
  }
  static int held(int type, int id) { return db().getMaterial(type, id).count; }
  // Searches from the main menu's screen, under which show() pushes the panel. The button is not
  // checked for null, so a panel must be open.
  static Texture* confirmPicture() {
    return descendantNamed<ui::Button>(scene().getScreens().front().get(), "ConfirmBtn")
        ->getShownPicture()
        .texture.get();
  }
  static Texture* boxPicture() { return findPicture("shopMLUI(14).png", PictureSource::Frame).texture.get(); }
  // Null unless the last screen is the one of the draws, so a box that did not open stops the test
  // at its ASSERT.
  static WishGetUI* opening() { return dynamic_cast<WishGetUI*>(scene().getScreens().back().get()); }
};

TEST_F(MaterialInfoTest, EachModeShowsTheMaterialAndOnlyTheHoldingOneOpensABox) {
  panel(INFO_VIEW, {MATERIAL_BOX, 1, 9, 40, CURRENCY_GEM});
  EXPECT_EQ(Names({newestText("name"), newestText("info")}), Names({"Box 2", "Holds a surprise."}));
  EXPECT_EQ(inNewest<ui::ImageView>("icon")->getPictureName(), "material5_(1).png");
  press("ConfirmBtn");
  EXPECT_TRUE(children().empty());

  // The same button on a held material that is no box spends nothing: 3 stay 3.
  db().getMaterial(MATERIAL_EXP_BALL, 2).count = 3;
  panel(INFO_HOLDING, db().getMaterial(MATERIAL_EXP_BALL, 2));
  EXPECT_EQ(textOf("num"), "3");
  EXPECT_NE(confirmPicture(), boxPicture());  // the layout's own
  press("ConfirmBtn");
  EXPECT_EQ(held(MATERIAL_EXP_BALL, 2), 3);
  EXPECT_EQ(host::screenNames().back(), "CommonUI");
  EXPECT_TRUE(reports.empty());
}

// The box is opened from the first frame the finger can: the box goes, and its draws come, once.
TEST_F(MaterialInfoTest, AHeldBoxOpensOnceHoweverSoonItsResultIsConfirmed) {
  // Two boxes, so that a second opening would show as 0 left instead of 1.
  db().getMaterial(MATERIAL_BOX, 2).count = 2;
  const int gems = db().getGem();
  panel(INFO_HOLDING, db().getMaterial(MATERIAL_BOX, 2));
  EXPECT_EQ(confirmPicture(), boxPicture());
  game->tapWidget("ConfirmBtn");
  step(2);
  // The reference keeps the screen alive after it leaves the scene; getParent() and getResults()
  // are still read then.
  const RefPtr<WishGetUI> box(opening());
  ASSERT_NE(box.get(), nullptr);
  EXPECT_EQ(box->getKind(), WISH_BOX + 2);
  EXPECT_EQ(held(MATERIAL_BOX, 2), 1);
  // Gems come beside the pieces and are counted apart: the pieces must add up to 20, and the gems
  // are expected as the first result.
  int pieces = 0;
  for (const UD_Material& result : box->getResults())
    pieces += result.is(MATERIAL_SPECIAL, SPECIAL_GEM) ? 0 : result.count;
  EXPECT_EQ(pieces, 20);
  EXPECT_EQ(db().getGem(), gems + box->getResults().front().count);

  bool closedShown = false;
  for (int frame = 0; frame < 200 && box->getParent(); ++frame) {
    // Taken before each tap, so after the loop it tells whether the results were on show when the
    // closing tap came.
    closedShown = box->isResultShown();
    game->tapWidget("ConfirmBtn");
    step();
  }
  EXPECT_EQ(box->getParent(), nullptr);
  EXPECT_TRUE(closedShown);
  EXPECT_EQ(held(MATERIAL_BOX, 2), 1);
  EXPECT_EQ(db().getGem(), gems + box->getResults().front().count);
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));  // the results shown, then closed
}

TEST_F(MaterialInfoTest, BuyingPaysOnceInItsCurrencyOrShowsWhatIsShort) {
  struct Case {
    const char* what;
    UD_Material offer;
    // A balance equal to the price is enough (12 of 12 pieces); one less, 799 for 800, leaves the
    // money as it was.
    int gold, gems, universal;
    int goldAfter, gemsAfter, universalAfter, got;
    int tip;
    bool store;
  };
  for (const Case& c :
       {Case{"for gold", {MATERIAL_EXP_BALL, 1, 2, 800, CURRENCY_GOLD}, 1000, 0, 0, 200, 0, 0, 2, 1, false},
        Case{"for gems", {MATERIAL_BOX, 0, 1, 10, CURRENCY_GEM}, 0, 15, 0, 0, 5, 0, 1, 1, false},
        Case{"for universal pieces",
             {MATERIAL_PLANE, 3, 5, 12, CURRENCY_UNIVERSAL},
             0,
             0,
             12,
             0,
             0,
             0,
             5,
             1,
             false},
        Case{
            "short of gold", {MATERIAL_EXP_BALL, 1, 2, 800, CURRENCY_GOLD}, 799, 0, 0, 799, 0, 0, 0, 3, true},
        Case{"short of gems", {MATERIAL_BOX, 0, 1, 10, CURRENCY_GEM}, 0, 9, 0, 0, 9, 0, 0, 4, true},
        Case{"short of universal pieces",
             {MATERIAL_PLANE, 3, 5, 12, CURRENCY_UNIVERSAL},
             0,
             0,
             11,
             0,
             0,
             11,
             0,
             5,
             false}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    reports.clear();
    db().getUser().gold = c.gold;
    db().getUser().gem = c.gems;
    db().getMaterial(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL).count = c.universal;
    panel(INFO_BUY, c.offer);
    EXPECT_EQ(textOf("num"), std::to_string(c.offer.price));
    press("ConfirmBtn");
    EXPECT_EQ(std::vector({db().getGold(), db().getGem(), held(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL)}),
              std::vector({c.goldAfter, c.gemsAfter, c.universalAfter}));
    EXPECT_EQ(held(c.offer.type, c.offer.id), c.got);
    EXPECT_EQ(tips(), Names{commonText(c.tip)});
    EXPECT_EQ(reports, (c.got ? Reports{{MSG_CLOSED, 0}, {MSG_DATA_CHANGED, 0}} : Reports{}));
    // The panel closes either way; a shortage of gold or gems also opens the store, one of
    // universal pieces gives just the tip.
    EXPECT_EQ(host::screenNames().back(), c.store ? "PayUI" : "CommonUI");
    EXPECT_TRUE(children().empty());
  }
  // A price of 0 is refused with an error, not taken as a gift: none of the 5 pieces arrive.
  panel(INFO_BUY, {MATERIAL_PLANE, 0, 5, 0, CURRENCY_UNIVERSAL});
  press("ConfirmBtn");
  EXPECT_EQ(held(MATERIAL_PLANE, 0), 0);
  EXPECT_TRUE(tookError("material 0_0 is offered without a price"));
}

// Killed after a flush that follows the change: what it cost and what it gave are both kept, or neither.
TEST_F(MaterialInfoTest, AKilledGameKeepsABoxOpeningAndAPurchaseWhole) {
  const auto openAndDie = [this] {
    launchTo(SCENE_MAIN);
    db().getMaterial(MATERIAL_BOX, 0).count = 1;
    db().getUser().gold = 1000;
    db().saveAll("seeded");
    panel(INFO_BUY, {MATERIAL_EXP_BALL, 0, 3, 600, CURRENCY_GOLD});
    game->tapWidget("ConfirmBtn");
    step(2);
    panel(INFO_HOLDING, db().getMaterial(MATERIAL_BOX, 0));
    game->tapWidget("ConfirmBtn");
    step(2);
    // The draws have not been confirmed by now, so they must have been recorded when the box
    // opened.
    UserDefaultDB::commit("test");
    raise(SIGKILL);
  };
  EXPECT_EXIT(openAndDie(), testing::KilledBySignal(SIGKILL), "");
  launchToStartPanel();
  EXPECT_EQ(std::vector({db().getGold(), held(MATERIAL_EXP_BALL, 0), held(MATERIAL_BOX, 0)}),
            std::vector({400, 3, 0}));
  // Checks the sum over types and ids, not which pieces came: box 0 gives 10 in all.
  int pieces = 0;
  for (int type = MATERIAL_PLANE; type <= MATERIAL_MISSILE; ++type) {
    for (int id = 0; id < 7; ++id) pieces += held(type, id);
  }
  EXPECT_EQ(pieces, 10);
  EXPECT_GT(db().getGem(), 20);
}

}  // namespace
