/*
 * Checks the shop's supply tab, its pieces tab and the ways to refresh the supply stock. A test
 * usually writes a known stock and refresh slot into the player's data, opens the shop, taps rows
 * or buttons, and compares the text on screen with the wallet, the pieces held and the saved
 * strings. Supply lots are paid for at the first tap, while the pieces tab goes through a panel
 * that has to be confirmed. Several tests loop over cases on one running game, so they close the
 * shop and reset what the next case relies on.
 */
#include <fstream>
#include <sstream>

#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "screens/meta/MaterialInfoUI.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/ShopUI.h"
#include "support/TestPaths.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct ShopTest : testsupport::MenuScreenTest {
  // A due tutorial makes refreshes free and blocks other buttons. A test that launches the game
  // again has to mark it done once more.
  ShopTest() { db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DONE; }

  ShopUI* openShop() { return show(ShopUI::create(ShopUI::TAB_SUPPLY)); }
  // The supply stock, saved as a player's would be.
  static void stock(const std::vector<UD_Material>& offers) {
    db().getShopMaterials() = offers;
    db().saveShopMaterial(UserDefaultDB::ALL);
  }
  // Both tabs fill the list found here, so row i belongs to whichever tab is in front. An index
  // outside the list makes at() throw.
  static Node* item(int i) {
    return descendantNamed(&scene(), "items")->getChildren().at(static_cast<size_t>(i)).get();
  }
  // What row i shows: "name xcount price currency-picture button-picture".
  static std::string row(int i) {
    // The icon and the price each have a text called "num", so each is looked up under its own
    // parent: the first is the count, the second the price.
    const Node* price = descendantNamed(item(i), "price");
    const auto* currency = childNamed<ui::ImageView>(price, "icon");
    const auto* button = childNamed<ui::Button>(item(i), "buyBtn");
    return textIn(item(i), "name") + " x" + textIn(childNamed(item(i), "icon"), "num") + " " +
           textIn(price, "num") + " " + (currency->isVisible() ? currency->getPictureName() : "-") + " " +
           lookOf(*button);
  }
  // Which of the buy button's two pictures it shows.
  static std::string lookOf(const ui::Button& button) {
    for (const char* look : {"commonUI(1).png", "commonUI(40).png"}) {
      const SpriteFrame picture = findPicture(look, PictureSource::Frame);
      const SpriteFrame& shown = button.getShownPicture();
      // Pictures can share one texture, so the place of the picture within the texture is compared
      // as well.
      if (shown.texture.get() == picture.texture.get() && shown.rect.origin == picture.rect.origin)
        return look;
    }
    return "?";
  }
  static std::string textIn(const Node* node, const std::string& name) {
    const auto* text = descendantNamed<ui::TextBase>(node, name);
    return text ? text->getString() : "<none>";
  }
  void tapOn(const Node* node) {
    game->tap(host::GameHost::centerOf(*node));
    step(kSettleFrames);
  }
  // On the supply tab this buys at once; on the pieces tab it opens the panel, and "ConfirmBtn"
  // has to follow.
  void buy(int i) { tapOn(descendantNamed(item(i), "buyBtn")); }
  static const UD_Common& refresh() { return db().getCommon(DAILY_SUPPLY); }
  static std::string panelText(const char* name) {
    return textIn(descendantNamed(&scene(), "timePanel"), name);
  }
  static int held(int type, int id) { return db().getMaterial(type, id).count; }
  // Keeps the last match in draw order, which is the panel on top when there are several.
  static MaterialInfoUI* panel() {
    MaterialInfoUI* found = nullptr;
    scene().walkInDrawOrder([&](Node& node) {
      if (auto* shown = dynamic_cast<MaterialInfoUI*>(&node)) found = shown;
    });
    return found;
  }
};

// A lot of each currency, its price the count times the table's unit price: plane piece 1 for
// 500 gold, plane piece 2 for 10 gems, plane piece 3 for 6 universal pieces, each.
const std::vector<UD_Material> kStock = {{0, 0, 2}, {0, 1, 5}, {0, 2, 1}, {1, 0, 1},
                                         {1, 1, 2}, {2, 0, 5}, {3, 6, 5}};

TEST_F(ShopTest, EachLotIsPricedFromTheTableInItsCurrencyAndSellsOnce) {
  struct Case {
    int row;
    const char* shown;
    int gold, gems, universal;  // paid
  };
  stock(kStock);
  db().addGold(1000 + 1000);
  // Brings the gems to 20 + 30 = 50, exactly the price of row 1, just as the 6 universal pieces
  // below are exactly that of row 2. Having the bare price has to be enough.
  db().addGem(50 - 20);
  db().getMaterial(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL).count = 6;
  openShop();
  for (const Case& c : {Case{0, "Plane 1 piece x2 1000 payUI(15).png commonUI(1).png", 1000, 0, 0},
                        Case{1, "Plane 2 piece x5 50 payUI(14).png commonUI(1).png", 0, 50, 0},
                        Case{2, "Plane 3 piece x1 6 payUI(16).png commonUI(1).png", 0, 0, 6}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(row(c.row), c.shown);
    const int gold = db().getGold(), gems = db().getGem(), pieces = held(MATERIAL_PLANE, c.row);
    buy(c.row);
    EXPECT_EQ(db().getGold(), gold - c.gold);
    EXPECT_EQ(db().getGem(), gems - c.gems);
    // Holds because the row paid in universal pieces comes last; a row after it would find 0, not
    // 6.
    EXPECT_EQ(db().getUniversalShard(), c.universal ? 0 : 6);
    EXPECT_EQ(held(MATERIAL_PLANE, c.row), pieces + kStock[c.row].count);
    EXPECT_EQ(host::screenNames().back(), "DialogUI");
    press("ConfirmBtn");
    // A sold lot keeps its name and count, but the price turns into words, the currency picture is
    // hidden and the button changes its look.
    EXPECT_EQ(row(c.row), textIn(item(c.row), "name") + " x" + std::to_string(kStock[c.row].count) +
                              " Sold out - commonUI(40).png");
    // The saved fields are type, id, count and state, so row 0 becomes "0|0|2|3". The last field
    // is 1 while a lot is for sale and 3 once it is sold.
    EXPECT_EQ(stored("shopMaterial_" + std::to_string(c.row)),
              "0|" + std::to_string(c.row) + "|" + std::to_string(kStock[c.row].count) + "|3");
    buy(c.row);  // sold: nothing more
    EXPECT_EQ(host::screenNames().back(), "CommonUI");
    EXPECT_EQ(held(MATERIAL_PLANE, c.row), pieces + kStock[c.row].count);
  }
  // Opened again, the shop has to remember the sale, and the untouched last row still has its
  // price.
  press("ExitBtn");
  openShop();
  EXPECT_EQ(row(1), "Plane 2 piece x5 Sold out - commonUI(40).png");
  EXPECT_EQ(row(6), "Missile 7 piece x5 17500 payUI(15).png commonUI(1).png");
}

TEST_F(ShopTest, ALotThePlayerCannotPayOpensTheShortagePopupOfItsCurrencyAndCostsNothing) {
  struct Case {
    int row;
    Names children;
  };
  // The first three lots cost 5 x 500 = 2500 gold, 5 x 10 = 50 gems and 5 x 6 = 30 universal
  // pieces, against the 1000, 20 and 0 the player has. The third currency has no popup, so the
  // shop stays alone.
  stock({{0, 0, 5}, {0, 1, 5}, {0, 2, 5}, {1, 0, 1}, {1, 1, 2}, {2, 0, 5}, {3, 6, 5}});
  for (const Case& c :
       {Case{0, {"ShopUI", "GoldGotoUI"}}, Case{1, {"ShopUI", "GemGotoUI"}}, Case{2, {"ShopUI"}}}) {
    SCOPED_TRACE(c.row);
    ShopUI* shop = openShop();
    buy(c.row);
    EXPECT_EQ(children(), c.children);
    EXPECT_EQ(db().getGold(), 1000);
    EXPECT_EQ(db().getGem(), 20);
    EXPECT_EQ(held(MATERIAL_PLANE, c.row), 0);
    EXPECT_EQ(stored("shopMaterial_" + std::to_string(c.row)).back(), '1');  // not sold
    // Closes the shop, so that the next row does not open a second one over it.
    shop->onIn();
    step(kSettleFrames);
  }
}

TEST_F(ShopTest, APopupsShortcutClosesTheShopUnlessItLeadsToTheStore) {
  stock({{0, 1, 5}, {0, 4, 5}, {0, 0, 1}, {1, 0, 1}, {1, 1, 2}, {2, 0, 5}, {3, 6, 5}});  // 50 gems first
  for (const auto& [shortcut, uiId, stays] :
       {std::tuple{"ShopBtn", UI_STORE_GEMS, true}, std::tuple{"AchieveBtn", UI_ACHIEVEMENTS, false}}) {
    SCOPED_TRACE(shortcut);
    reports.clear();
    // The reference keeps the shop alive after it closes; without it, isRunning() below could be
    // called on a deleted object.
    const RefPtr<ShopUI> shop(openShop());  // it may close
    buy(0);
    press(shortcut);
    EXPECT_EQ(reports, (Reports{{MSG_GO_TO, uiId}}));
    EXPECT_EQ(shop->isRunning(), stays);
    if (stays) shop->onIn();
    step(kSettleFrames);
  }
}

TEST_F(ShopTest, ThePiecesTabSellsFivePiecesOfEachPlaneAtTheTablesPriceThroughTheBuyPanel) {
  ShopUI* shop = openShop();
  EXPECT_EQ(shop->getPieceOffers().size(), 7u);
  press("pieceBtn");
  // Each price is five times the unit price: plane 4 at 2000 gold comes to 10000. The currencies
  // repeat in the order gold, gems, universal pieces.
  const char* shown[] = {"Plane 1 piece x5 2500 payUI(15).png", "Plane 2 piece x5 50 payUI(14).png",
                         "Plane 3 piece x5 30 payUI(16).png",   "Plane 4 piece x5 10000 payUI(15).png",
                         "Plane 5 piece x5 125 payUI(14).png",  "Plane 6 piece x5 60 payUI(16).png",
                         "Plane 7 piece x5 17500 payUI(15).png"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(row(i), std::string(shown[i]) + " commonUI(1).png") << i;

  tapOn(childNamed(item(1), "icon"));  // the view form
  EXPECT_EQ(children(), Names({"ShopUI", "MaterialInfoUI"}));
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getMode(), INFO_VIEW);
  press("ExitBtn");
  // With the 20 gems at the start this pays for one purchase of 50, so the second one below fails
  // for lack of gems.
  db().addGem(30);
  buy(1);
  press("ConfirmBtn");
  EXPECT_EQ(db().getGem(), 0);
  EXPECT_EQ(held(MATERIAL_PLANE, 1), 5);
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_DATA_CHANGED, 0}}));  // straight to the shop's opener
  buy(1);
  press("ConfirmBtn");  // no gems left: nothing bought, and the store opens
  EXPECT_EQ(held(MATERIAL_PLANE, 1), 5);
  EXPECT_EQ(host::screenNames().back(), "PayUI");
  press("ExitBtn");

  press("shopBtn");
  // The lot in row 0 offers 1 piece while the player holds 3, so the number in the panel tells
  // which of the two it shows.
  db().getMaterial(MATERIAL_PLANE, 0).count = 3;
  stock({{0, 0, 1}, {0, 1, 5}, {0, 2, 1}, {1, 0, 1}, {1, 1, 2}, {2, 0, 5}, {3, 6, 5}});
  step();                              // the new stock is drawn
  tapOn(childNamed(item(0), "icon"));  // the holding form, with the player's own count
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getMode(), INFO_HOLDING);
  EXPECT_EQ(textIn(panel(), "num"), "3");
}

// The table is the pack's, with the first plane piece priced 0 and the second in currency 9.
TEST_F(ShopTest, ALotWithoutAUsablePriceIsNeverSold) {
  std::ifstream file(testsupport::assetsDir() + "/res/en/txt/materialsInfo.plist");
  std::stringstream read;
  read << file.rdbuf();
  std::string table = read.str();
  const auto replaceOnce = [&](const std::string& from, const std::string& to) {
    // If the text is not in the table, find returns npos and replace throws std::out_of_range. A
    // changed table therefore stops the test here and does not let it run with usable prices.
    table.replace(table.find(from), from.size(), to);
  };
  // The pair is currency and unit price: 0 and 500 means 500 gold. The line break and tabs are
  // part of the match, and the first match is the one replaced.
  replaceOnce("<integer>0</integer>\n\t\t\t<integer>500</integer>",
              "<integer>0</integer>\n\t\t\t<integer>0</integer>");
  replaceOnce("<integer>1</integer>\n\t\t\t<integer>10</integer>",
              "<integer>9</integer>\n\t\t\t<integer>10</integer>");
  replaceAsset("res/en/txt/materialsInfo.plist", table);
  // The altered table has to be in place before this launch, which starts the game anew with it.
  launchTo(SCENE_MAIN);
  db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DONE;
  // Makes the purse 11000 gold and 1020 gems, so a refusal cannot come from a lack of money.
  db().addGold(10000);
  db().addGem(1000);
  stock(kStock);
  openShop();
  for (int i : {0, 1}) {
    buy(i);
    EXPECT_EQ(children(), Names({"ShopUI"})) << i;
    EXPECT_TRUE(tookError(format("supply offer 0_%d has no usable price", i))) << i;
  }
  // The same two pieces are now tried through the buy panel, which has to refuse them as well.
  press("pieceBtn");
  for (int i : {0, 1}) {
    buy(i);
    press("ConfirmBtn");
  }
  EXPECT_TRUE(tookError("material 0_0 is offered without a price"));
  EXPECT_EQ(held(MATERIAL_PLANE, 0), 0);
  EXPECT_EQ(held(MATERIAL_PLANE, 1), 0);
  EXPECT_EQ(db().getGold(), 11000);
  EXPECT_EQ(db().getGem(), 1020);
}

TEST_F(ShopTest, RefreshesCostTenGemsPerPaidRefreshOfTheDayAndTheFirstAfterTheResetIsFree) {
  struct Case {
    const char* what;
    UD_Common slot;
    int gems;
    const char* price;
    bool refreshed;
    int count;
  };
  const int64_t now = UserDefaultDB::systemTime();
  const OrvoTimer running = OrvoTimer::running(now - 600, ShopUI::kRefreshSeconds);
  // A paid refresh costs ten gems times the count and raises the count by one: at count 3 it takes
  // 30 and leaves 4. The free one starts at count 0 and also counts, so the next costs 10. The
  // last row is one gem short of 40.
  for (const Case& c : {Case{"after the reset", {SLOT_FREE, 0, running}, 0, "Free", true, 1},
                        Case{"first paid", {SLOT_RUNNING, 1, running}, 10, "10", true, 2},
                        Case{"exactly enough", {SLOT_RUNNING, 3, running}, 30, "30", true, 4},
                        Case{"ready", {SLOT_READY, 2, {}}, 20, "20", true, 3},
                        Case{"short", {SLOT_RUNNING, 4, running}, 39, "40", false, 4}}) {
    SCOPED_TRACE(c.what);
    stock(kStock);
    db().getCommon(DAILY_SUPPLY) = c.slot;
    // The purse is emptied and then given the row's exact amount, because the gems left by the row
    // before would carry over.
    db().useGem(db().getGem());
    db().addGem(c.gems);
    ShopUI* shop = openShop();
    EXPECT_EQ(panelText("price"), c.price);
    EXPECT_EQ(panelText("num"), std::to_string(c.slot.count));
    // Leaves the supply tab first, so the check further down can see that a refresh brings it
    // back.
    press("pieceBtn");
    press("refreshBtn");
    EXPECT_EQ(refresh().count, c.count);
    // Two pieces of plane id 0 in front are the mark of the old stock: it has to be there still
    // when nothing was refreshed, and gone otherwise.
    EXPECT_EQ(db().getShopMaterials().front().is(0, 0) && db().getShopMaterials().front().count == 2,
              !c.refreshed);
    if (c.refreshed) {
      EXPECT_EQ(db().getGem(), 0);
      EXPECT_EQ(refresh().state, SLOT_RUNNING);
      EXPECT_EQ(refresh().timer.end - refresh().timer.start, ShopUI::kRefreshSeconds);
      EXPECT_NEAR(refresh().timer.start, UserDefaultDB::systemTime(), 1);
      EXPECT_EQ(shop->getShopID(), ShopUI::TAB_SUPPLY);  // back on the stock
      EXPECT_EQ(panelText("time").substr(0, 5), "01:59");
      const std::string saved = refresh().toString();
      // Whatever follows the last '|' is cut from both strings, so just the part before it has to
      // match.
      EXPECT_EQ(stored("common_3").substr(0, saved.rfind('|')), saved.substr(0, saved.rfind('|')));
    } else {
      EXPECT_EQ(db().getGem(), c.gems);
      EXPECT_EQ(children(), Names({"ShopUI", "GemGotoUI"}));
    }
    reports.clear();
    shop->onIn();
    step(kSettleFrames);
  }
}

TEST_F(ShopTest, TheEndOfTheRefreshTimerDrawsANewStockWhetherTheShopIsOpenOrOpenedLater) {
  stock(kStock);
  // Two seconds are left on the timer, so it runs out while the shop is open and the pieces tab is
  // in front.
  db().getCommon(DAILY_SUPPLY) = {SLOT_RUNNING, 2, OrvoTimer::running(UserDefaultDB::systemTime(), 2)};
  ShopUI* shop = openShop();
  press("pieceBtn");
  EXPECT_EQ(panelText("time").substr(0, 5), "00:00");
  step(60);
  EXPECT_FALSE(db().getShopMaterials().front().is(0, 0) && db().getShopMaterials().front().count == 2);
  EXPECT_EQ(shop->getShopID(), ShopUI::TAB_SUPPLY);
  EXPECT_EQ(refresh().state, SLOT_RUNNING);
  // A refresh by the timer is not counted, so the price of the next paid one stays at 20 gems.
  EXPECT_EQ(refresh().count, 2);
  EXPECT_EQ(panelText("time").substr(0, 5), "01:59");  // two hours again, less the frames since
  shop->onIn();
  step(kSettleFrames);

  stock(kStock);
  // With the shop closed, the timer is moved to its end by hand. The next opening has to draw the
  // new stock at once, without further steps here.
  db().getCommon(DAILY_SUPPLY).timer.current = static_cast<double>(db().getCommon(DAILY_SUPPLY).timer.end);
  openShop();
  EXPECT_FALSE(db().getShopMaterials().front().is(0, 0) && db().getShopMaterials().front().count == 2);
  EXPECT_EQ(row(0).find("Plane 1 piece x2"), std::string::npos);
}

TEST_F(ShopTest, AFreeRefreshByVideoRefreshesWhenWatchedAndIsUsedUpWhenSkipped) {
  struct Case {
    int result;
    bool refreshed;
    int state;
    const char* tip;
  };
  for (const Case& c :
       {Case{java::VIDEO_WATCHED, true, SLOT_RUNNING, ""},
        Case{java::VIDEO_CANCELLED, false, SLOT_RUNNING, "The video was not watched to the end."},
        Case{java::VIDEO_FAILED, false, SLOT_FREE, "The video could not be played."}}) {
    SCOPED_TRACE(c.result);
    stock(kStock);
    db().getCommon(DAILY_SUPPLY) = {SLOT_FREE, 0, OrvoTimer::running(UserDefaultDB::systemTime(), 7200)};
    ShopUI* shop = openShop();
    descendantNamed(&scene(), "VideoNode")->setVisible(true);  // the layout never shows it
    // The outcome is set before the press, so the request finds its answer waiting.
    game->java().reportVideo(c.result);
    press("refreshBtn");
    EXPECT_EQ(javaCalls("jniStatsVideo").back(), std::to_string(c.result) + ",supply");
    // A skipped video uses up the free refresh and leaves the old stock, while one that could not
    // be played leaves the refresh free for another try.
    EXPECT_EQ(refresh().state, c.state);
    // A refresh by video does not count as a paid one, so the count stays 0 whatever the outcome.
    EXPECT_EQ(refresh().count, 0);
    EXPECT_EQ(db().getShopMaterials().front().count != 2, c.refreshed);
    if (*c.tip) {
      EXPECT_EQ(textOf("Info"), c.tip);
      press("ConfirmBtn");
    }
    shop->onIn();
    step(kSettleFrames);
  }
}

TEST_F(ShopTest, AFreeVideoRefreshWatchedAfterTheShopHasClosedRefreshesAllTheSame) {
  stock(kStock);
  db().getCommon(DAILY_SUPPLY) = {SLOT_FREE, 0, OrvoTimer::running(UserDefaultDB::systemTime(), 7200)};
  ShopUI* shop = openShop();
  descendantNamed(&scene(), "VideoNode")->setVisible(true);
  // No outcome is given yet, so the request stays open until one is reported further down.
  game->java().reportVideo(std::nullopt);
  press("refreshBtn");
  shop->onIn();  // the waiting box covers its exit button
  step(kSettleFrames);
  // The answer arrives when the shop is gone, so the new stock and the slot must be written
  // without the screen.
  game->java().reportVideo(java::VIDEO_WATCHED);
  step();
  EXPECT_EQ(refresh().state, SLOT_RUNNING);
  EXPECT_NE(db().getShopMaterials().front().count, 2);
  // The saved slot begins with its state and its count, here running and 0.
  EXPECT_EQ(stored("common_3").substr(0, 4), "2*0*");
}

TEST_F(ShopTest, TheSupplyTutorialRefreshesForFreeAndEndsOnTheList) {
  db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DUE;
  // At count 2 this refresh would normally cost 20 gems, which is what the player has, so the
  // unchanged gems below show that the tutorial waives the price.
  db().getCommon(DAILY_SUPPLY) = {SLOT_RUNNING, 2, OrvoTimer::running(UserDefaultDB::systemTime(), 7200)};
  stock(kStock);
  const int gems = db().getGem();
  openShop();
  GuideManager* guide = GuideManager::getInstance();
  step(60);
  ASSERT_TRUE(guide->isGuideShow(TUTORIAL_SUPPLY, 0));
  // During the first step both leaving and buying have to be blocked: the shop is still open
  // afterwards and no other screen has joined it.
  game->tapWidget("ExitBtn");
  buy(3);
  EXPECT_EQ(children(), Names({"ShopUI"}));
  press("refreshBtn");
  EXPECT_EQ(db().getGem(), gems);
  EXPECT_EQ(refresh().count, 2);
  EXPECT_FALSE(db().getShopMaterials().front().is(0, 0) && db().getShopMaterials().front().count == 2);
  step(60);
  ASSERT_TRUE(guide->isGuideShow(TUTORIAL_SUPPLY, 1));
  press("items");
  EXPECT_FALSE(guide->haveGuide());
  EXPECT_EQ(stored("guide_3"), "3|3");
  // The exit that was blocked before works again once the tutorial has ended.
  press("ExitBtn");
  EXPECT_TRUE(children().empty());
}

}  // namespace
