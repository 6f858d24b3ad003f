/*
 * Drives the hangar screen through its states and checks the panel, the item list, the red dots,
 * the dialogs it opens and what gets saved. A typical case writes records, wallet and pieces into
 * the database in memory, has the hangar built anew, brings the item up and then reads the widgets
 * or presses the operation button. State in memory and the saved text are compared separately,
 * because a direct write to a record is not a save. The last test runs a whole tutorial from the
 * main menu through the hangar and back.
 */
#include "core/data/Constants.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/OperaUI.h"
#include "screens/meta/PlaneUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

// Indexed by equipment type, so the order has to match the EQUIP_ values: plane, wingman, armor,
// missile.
constexpr const char* kPageButtons[] = {"planeBtn", "wingmanBtn", "armorBtn", "missileBtn"};

// The hangar on the player's saved state, entered from the main menu.
struct HangarTest : testsupport::MenuScreenTest {
  HangarTest() { switchTo(SCENE_HANGAR); }

  // The cast is to a reference, so a scene whose first screen is not the hangar throws
  // std::bad_cast instead of handing back null.
  static PlaneUI& hangar() { return dynamic_cast<PlaneUI&>(*scene().getScreens().front()); }
  static UD_Equip& item(int type, int index) { return db().getEquip(type, index); }
  static void setWallet(int gold, int gems) {
    db().getUser().gold = gold;
    db().getUser().gem = gems;
  }
  // A type's unlock and advance pieces are the material of the same type and index, so the
  // equipment type doubles as the material type.
  static void holdPieces(int type, int index, int count) { db().getMaterial(type, index).count = count; }
  // The hangar built anew on the state in memory, showing that plane.
  void reenter(int plane) {
    // The plane has to be set before the switch, as the hangar picks its selection while it is
    // being entered.
    db().setEquipPlane(plane);
    switchTo(SCENE_HANGAR);
  }
  // Shows the item as a tap on its page would.
  void showItem(int type, int index) {
    if (hangar().getCurMode() != type) press(kPageButtons[type]);
    hangar().updateEquipInfo(type, index, false);
  }
  static Node* panel(const std::string& name) {
    return descendantNamed(hangar().findByName("equipInfoNode"), name);
  }
  static std::string panelText(Node* node) {
    const auto* text = dynamic_cast<ui::TextBase*>(node);
    return text ? text->getString() : "<none>";
  }
  static std::string operaLabel() { return panelText(hangar().getOperaBtn()->getChildByName("Text")); }
  // List entries carry their item's index as their tag.
  static Node* menuItem(int index) { return hangar().getMenuScroll()->getChildByTag(index); }
  static bool typeDot(int type) {
    return descendantNamed(hangar().findByName(kPageButtons[type]), "tipNode")->isVisible();
  }
  // A negative dx drags left and chooses the next item, a positive one the previous item.
  void swipe(float dx) {
    game->touch(TouchPhase::Began, {540, 1500});
    game->touch(TouchPhase::Moved, {540 + dx, 1500});
    game->touch(TouchPhase::Ended, {540 + dx, 1500});
    step(2);
  }
  static int recorded(int kind) { return db().getAchievementRecord(kind).progress; }
};

// The state decides the button's label and tag, and which of the gold and pieces panels shows.
// Levels are stored from 0 and shown from 1, so a record at level 4 reads "5"; at stage 4 the text
// is "Max" instead.
TEST_F(HangarTest, EachItemShowsTheOperationOfItsState) {
  struct Case {
    const char* what;
    int type, index, plane;
    UD_Equip record;
    bool vip;
    int state;
    const char* label;
    int tag;
    bool goldShown;
    Names texts;  // level, then the gold or pieces shown
    bool locked;
  };
  for (const Case& c : {
           Case{"a wingman the shown plane wears",
                EQUIP_WINGMAN,
                3,
                0,
                {1, 4},
                false,
                EQUIP_LEVELLING,
                "Upgrade",
                OPERA_TAG_LEVEL_UP,
                true,
                {"5", "1250"},
                false},
           Case{"that wingman while another plane is shown",
                EQUIP_WINGMAN,
                3,
                2,
                {1, 4},
                false,
                EQUIP_NOT_WORN,
                "Equip",
                OPERA_TAG_EQUIP,
                false,
                {"5", "7/10"},
                false},
           Case{"a locked plane",
                EQUIP_PLANE,
                4,
                4,
                {0, 0, 0, 2},
                false,
                EQUIP_LOCKED,
                "Unlock",
                OPERA_TAG_UNLOCK,
                false,
                {"1", "7/20"},
                true},
           Case{"a locked plane, to a VIP",
                EQUIP_PLANE,
                4,
                4,
                {0, 0, 0, 2},
                true,
                EQUIP_LEVELLING,
                "Upgrade",
                OPERA_TAG_LEVEL_UP,
                true,
                {"1", "500"},
                false},
           Case{"a locked missile pod, to a VIP",
                EQUIP_MISSILE,
                1,
                0,
                {0},
                true,
                EQUIP_LOCKED,
                "Unlock",
                OPERA_TAG_UNLOCK,
                false,
                {"1", "7/10"},
                true},
           Case{"level 20 of stage 1",
                EQUIP_PLANE,
                2,
                2,
                {1, 19, 0, 1},
                false,
                EQUIP_AT_CAP,
                "Advanced",
                OPERA_TAG_ADVANCE,
                false,
                {"20", "7/20"},
                false},
           Case{"stage 4, whatever its level",
                EQUIP_ARMOR,
                1,
                0,
                {1, 5, 0, 4},
                false,
                EQUIP_FINAL,
                "Max",
                OPERA_TAG_NONE,
                false,
                {"Max", "7/50"},
                false},
       }) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    db().setVip(c.vip);
    item(EQUIP_PLANE, c.plane).unlock = 1;
    // Wearing is set on the plane's side alone here: the wingman's own wearer field is left as it
    // is, and the wingman still counts as worn by plane 0.
    item(EQUIP_PLANE, 0).wingman = 3;
    item(EQUIP_PLANE, 0).armor = 1;
    // Has to come after the unlock above: where the case's item is the shown plane itself, this
    // record replaces the whole entry, and so locks plane 4 again for the two locked-plane cases.
    item(c.type, c.index) = c.record;
    holdPieces(c.type, c.index, 7);
    reenter(c.plane);
    showItem(c.type, c.index);

    EXPECT_EQ(hangar().getEquipState(c.type, c.index), c.state);
    EXPECT_EQ(operaLabel(), GameData::getInstance()->getMLText(c.label));
    EXPECT_EQ(hangar().getOperaBtn()->getTag(), c.tag);
    EXPECT_EQ(panel("goldInfo")->isVisible(), c.goldShown);
    EXPECT_EQ(panel("materialInfo")->isVisible(), !c.goldShown);
    const char* cost = c.goldShown ? "goldInfo" : "materialInfo";
    EXPECT_EQ(Names({panelText(panel("num")),
                     panelText(descendantNamed(panel(cost), c.goldShown ? "num" : "unlockInfo"))}),
              c.texts);
    // The lock in the list follows what the player can use and not the record: plane 4 has none
    // for a VIP although its unlock field is still 0, while the missile pod keeps its lock.
    EXPECT_EQ(menuItem(c.index)->getChildByName("lock") != nullptr, c.locked);
  }
}

TEST_F(HangarTest, ThePanelShowsTheItemsNameStagesAndAttributes) {
  item(EQUIP_PLANE, 2) = {1, 4, 1, 2};
  db().getUser().level = 9;
  reenter(2);
  EXPECT_EQ(panelText(panel("info")), "Falcon");
  EXPECT_TRUE(panel("info")->getChildByName("icon")->isVisible());
  int lit = 0;
  for (int i = 0; i < 5; ++i)
    lit += descendantNamed<ui::ImageView>(panel("starNode"), format("star_%d", i))->isBright();
  EXPECT_EQ(lit, 3);  // the advance stage and one
  // The expected figures come from EquipStats, so this checks that the panel shows the computed
  // values, not that the formulas are right.
  const EquipValues values = EquipStats::ofItem(EQUIP_PLANE, 2, item(EQUIP_PLANE, 2));
  EXPECT_EQ(panelText(panel("CE")), std::to_string(values.fc));
  EXPECT_EQ(panelText(panel("atkNode")->getChildByName("value")), std::to_string(values.atk));
  EXPECT_EQ(panelText(panel("atkSpeedNode")->getChildByName("name")), "Speed");
  EXPECT_FALSE(panel("hpNode")->getChildByName("nextValue")->isVisible());

  press("wingmanBtn");  // wingman 0, with no armor or HP of its own
  EXPECT_EQ(panelText(panel("info")), "Sparrow");
  EXPECT_FALSE(panel("info")->getChildByName("icon")->isVisible());
  // An attribute the item does not have reads "--" and not 0.
  EXPECT_EQ(panelText(panel("hpNode")->getChildByName("value")), "--");
}

// Costs are tried at the exact amount and one short of it: 1500 gold and 1499 for a plane at level
// 2, 50 gems and 49, 10 pieces and 9. The final stage and an item not worn get no dot however rich
// the player is.
TEST_F(HangarTest, RedDotsMarkTheStepsThatCanBePaidNow) {
  struct Case {
    const char* what;
    int type, index;
    UD_Equip record;
    int gold, gems, pieces;
    int state;
    bool dot;
  };
  // The player is at level 3 (shown as 4).
  for (const Case& c : {
           Case{"a level, with the gold, below the player's level",
                EQUIP_PLANE,
                0,
                {1, 2},
                1500,
                0,
                0,
                EQUIP_LEVELLING,
                true},
           Case{"a level at the player's level", EQUIP_PLANE, 0, {1, 3}, 9999, 0, 0, EQUIP_LEVELLING, false},
           Case{"a level short of gold", EQUIP_PLANE, 0, {1, 2}, 1499, 0, 0, EQUIP_LEVELLING, false},
           Case{"an advance, with the pieces and the gems",
                EQUIP_PLANE,
                0,
                {1, 9},
                0,
                50,
                10,
                EQUIP_AT_CAP,
                true},
           Case{"an advance short of gems", EQUIP_PLANE, 0, {1, 9}, 0, 49, 10, EQUIP_AT_CAP, false},
           Case{"an advance short of pieces", EQUIP_PLANE, 0, {1, 9}, 0, 50, 9, EQUIP_AT_CAP, false},
           Case{"an unlock, with the pieces", EQUIP_PLANE, 3, {0, 0, 0, 1}, 0, 0, 10, EQUIP_LOCKED, true},
           Case{"an unlock short of a piece", EQUIP_PLANE, 3, {0, 0, 0, 1}, 0, 0, 9, EQUIP_LOCKED, false},
           Case{"the final stage", EQUIP_PLANE, 0, {1, 2, 0, 4}, 99999, 9999, 999, EQUIP_FINAL, false},
           Case{"a wingman the plane does not wear",
                EQUIP_WINGMAN,
                2,
                {1, 2},
                99999,
                9999,
                999,
                EQUIP_NOT_WORN,
                false},
       }) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    // A level can be bought only while the item is below the player's level: level 2 qualifies and
    // level 3 does not, even with 9999 gold.
    db().getUser().level = 3;
    setWallet(c.gold, c.gems);
    item(c.type, c.index) = c.record;
    holdPieces(c.type, c.index, c.pieces);
    reenter(0);
    showItem(c.type, c.index);
    step(20);  // a refresh

    EXPECT_EQ(hangar().getEquipState(c.type, c.index), c.state);
    // The answer of needTip, the mark in the list, the dot on the operation button and the dot on
    // the page's button have to agree.
    EXPECT_EQ(hangar().needTip(c.type, c.index, -1), c.dot);
    EXPECT_EQ(menuItem(c.index)->getChildByName("tip") != nullptr, c.dot);
    EXPECT_EQ(hangar().getOperaBtn()->getChildByName("tipNode")->isVisible(), c.dot);
    EXPECT_EQ(typeDot(c.type), c.dot);
  }
}

TEST_F(HangarTest, ATypeButtonShowsItsDotWhileAnotherPageIsShownAndDropsItWhenPaidFor) {
  db().getUser().level = 3;
  // Exactly the price of plane 0's first level, so the single coin taken away further down is
  // enough to put the dot out.
  setWallet(500, 0);
  // Dots are brought up to date by a periodic refresh and not by the change itself, so frames have
  // to pass after each change of the wallet.
  step(20);
  EXPECT_TRUE(typeDot(EQUIP_PLANE));
  press("missileBtn");
  step(20);
  EXPECT_TRUE(typeDot(EQUIP_PLANE));
  EXPECT_FALSE(typeDot(EQUIP_MISSILE));
  EXPECT_EQ(menuItem(0)->getChildByName("tip"), nullptr);
  setWallet(499, 0);  // spent elsewhere
  step(20);
  EXPECT_FALSE(typeDot(EQUIP_PLANE));
}

// Wearing is recorded on both sides: the seventh saved field is an item's wearer, the eighth the
// wingman a plane wears, and -1 stands for none. Giving wingman 2 to plane 0 has to clear it from
// plane 4 and free wingman 5, four records in one press.
TEST_F(HangarTest, EquippingTakesTheItemOffItsWearerAndSavesEveryTable) {
  struct Case {
    const char* what;
    int wearer, worn;  // of wingman 2, and by plane 0
    Names stored;      // plane_0, plane_4, wingman_2, wingman_5
  };
  for (const Case& c : {
           Case{"worn by plane 4, in place of wingman 5",
                4,
                5,
                {"1|0|0|0|0|50|-1|2|-1|-1", "1|0|0|0|0|50|-1|-1|-1|-1", "1|0|0|0|0|50|0|-1|-1|-1",
                 "1|0|0|0|0|50|-1|-1|-1|-1"}},
           Case{"worn by none, on a plane that wore none",
                -1,
                -1,
                {"1|0|0|0|0|50|-1|2|-1|-1", "1|0|0|0|0|50|-1|-1|-1|-1", "1|0|0|0|0|50|0|-1|-1|-1",
                 "1|0|0|0|0|50|3|-1|-1|-1"}},
       }) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    for (int plane : {0, 4, 3}) item(EQUIP_PLANE, plane).unlock = 1;
    for (int wingman : {2, 5}) item(EQUIP_WINGMAN, wingman).unlock = 1;
    item(EQUIP_WINGMAN, 2).wearer = c.wearer;
    if (c.wearer != -1) item(EQUIP_PLANE, c.wearer).wingman = 2;
    item(EQUIP_PLANE, 0).wingman = c.worn;
    // In the second case wingman 5 belongs to a plane that takes no part, which shows that
    // equipping leaves unrelated pairs alone.
    item(EQUIP_WINGMAN, 5).wearer = c.worn == 5 ? 0 : 3;  // else plane 3 wears it, and keeps it
    if (c.worn != 5) item(EQUIP_PLANE, 3).wingman = 5;
    reenter(0);
    showItem(EQUIP_WINGMAN, 2);
    ASSERT_EQ(hangar().getOperaBtn()->getTag(), OPERA_TAG_EQUIP);
    // Armor and missiles take no part in the change. A level of 8 turning up in their saved text
    // proves that their tables were written along with the others.
    item(EQUIP_ARMOR, 6).level = 8;  // in memory only, until a whole table is saved
    item(EQUIP_MISSILE, 6).level = 8;

    press("operaBtn");
    EXPECT_EQ(Names({stored("plane_0"), stored("plane_4"), stored("wingman_2"), stored("wingman_5")}),
              c.stored);
    EXPECT_EQ(stored("plane_3"), c.worn == 5 ? "1|0|0|0|0|50|-1|-1|-1|-1" : "1|0|0|0|0|50|-1|5|-1|-1");
    EXPECT_EQ(stored("armor_6"), "0|8|0|0|0|50|-1|-1|-1|-1");
    EXPECT_EQ(stored("missile_6"), "0|8|0|0|0|50|-1|-1|-1|-1");
    EXPECT_EQ(tips(), Names{commonText(11)});
    // Once worn, the item moves on from "Equip" to levelling without the hangar being entered
    // again.
    EXPECT_EQ(hangar().getOperaBtn()->getTag(), OPERA_TAG_LEVEL_UP);
  }
}

TEST_F(HangarTest, UnlockingPaysThePiecesShownAndRecordsTheUnlockOfItsType) {
  struct Case {
    const char* what;
    int type, index, order, pieces;
    bool unlocks;
    Names opened;
  };
  // The price depends on the stage: 10 pieces at order 0, and 20 at order 2, so the armor keeps 25
  // - 20 = 5. One piece short, nothing is paid and the dialog that leads to more pieces opens
  // instead.
  for (const Case& c :
       {Case{"plane 5 with just its pieces", EQUIP_PLANE, 5, 0, 10, true, {}},
        Case{"an armor of stage 2", EQUIP_ARMOR, 3, 2, 25, true, {}},
        Case{"a missile pod a piece short", EQUIP_MISSILE, 2, 0, 9, false, {"MaterialGotoUI"}}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    item(c.type, c.index).order = c.order;
    holdPieces(c.type, c.index, c.pieces);
    // A plane is operated on as the shown plane; for the other types plane 0 stays the shown one.
    reenter(c.type == EQUIP_PLANE ? c.index : 0);
    showItem(c.type, c.index);
    press("operaBtn");

    const int need = GameData::NeedUnlockMaterial(c.order);
    EXPECT_EQ(item(c.type, c.index).unlock, c.unlocks ? 1 : 0);
    EXPECT_EQ(db().getMaterial(c.type, c.index).count, c.unlocks ? c.pieces - need : c.pieces);
    // The first saved field is the unlock flag, so one character tells whether the unlock was
    // saved.
    EXPECT_EQ(stored(format("%s_%d", SAVE_TABLE_NAMES[c.type], c.index)).substr(0, 1), c.unlocks ? "1" : "0");
    // Each equipment type has its own record, found by adding the type to the kind.
    EXPECT_EQ(recorded(KIND_EQUIP_UNLOCKED + c.type), c.unlocks ? 1 : 0);
    EXPECT_EQ(tips(), c.unlocks ? Names{commonText(10)} : Names{});
    EXPECT_EQ(children(), c.opened);
    EXPECT_EQ(menuItem(c.index)->getChildByName("lock") == nullptr, c.unlocks);
  }
}

// The hangar checks the player's level first, then gold or pieces. At the player's level 9999 gold
// still gives the tip. Missing gems do not keep the advance dialog shut, although they do keep the
// red dot away.
TEST_F(HangarTest, TheOperationDialogOpensOnTheItemOnceItsCostsAreMet) {
  struct Case {
    const char* what;
    UD_Equip record;
    int gold, gems, pieces;
    Names opened;
  };
  // Wingman 1 on plane 0, the player at level 3.
  for (const Case& c : {
           Case{"a level", {1, 2}, 750, 0, 0, {"OperaUI"}},
           Case{"a level at the player's level, with the gold", {1, 3}, 9999, 0, 0, {"TipDialogUI"}},
           Case{"a level short of gold", {1, 2}, 749, 0, 0, {"GoldGotoUI"}},
           Case{"an advance with the pieces but not the gems", {1, 9}, 0, 0, 10, {"OperaUI"}},
           Case{"an advance short of pieces", {1, 9}, 0, 9999, 9, {"MaterialGotoUI"}},
       }) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    db().getUser().level = 3;
    setWallet(c.gold, c.gems);
    item(EQUIP_WINGMAN, 1) = c.record;
    // Plane 0 has to wear the wingman; otherwise the button would offer "Equip" and no dialog
    // would open.
    item(EQUIP_PLANE, 0).wingman = 1;
    holdPieces(EQUIP_WINGMAN, 1, c.pieces);
    reenter(0);
    showItem(EQUIP_WINGMAN, 1);
    press("operaBtn");

    EXPECT_EQ(children(), c.opened);
    EXPECT_EQ(db().getGold(), c.gold);  // nothing is spent before the dialog's own button
    if (c.opened == Names{"TipDialogUI"}) {
      EXPECT_EQ(textOf("Info"), "Raise your player level first.");
    }
    // The remaining checks read the operation dialog, so cases that opened another one stop here.
    if (c.opened != Names{"OperaUI"}) continue;
    const auto* dialog = find<OperaUI>();
    ASSERT_NE(dialog, nullptr);
    // Mode 2 is the advance, for the item at level 9, and mode 0 the level-up; then come type 1,
    // index 1 and the name.
    EXPECT_EQ(Names({std::to_string(dialog->getOperaMode()), std::to_string(dialog->getEquipType()),
                     std::to_string(dialog->getEquipIndex()), dialog->getEquipName()}),
              Names({c.record.level == 9 ? "2" : "0", "1", "1", "Finch"}));
  }
}

TEST_F(HangarTest, EnteringSelectsTheShownPlaneWithTheListScrolledToIt) {
  // Plane 5 lies far enough down the list to scroll it to its end, while plane 3 is in view with
  // the list at its start.
  for (const auto& [plane, end] : {std::pair{5, true}, {3, false}}) {
    item(EQUIP_PLANE, plane).unlock = 1;
    reenter(plane);
    EXPECT_EQ(hangar().getCurMode(), EQUIP_PLANE);
    EXPECT_EQ(hangar().getCurIndex(), plane);
    EXPECT_EQ(hangar().getSelectMark()->getPosition(), menuItem(plane)->getPosition());
    const ui::ScrollView& list = *hangar().getMenuScroll();
    EXPECT_FLOAT_EQ(list.getScrollDistance(), end ? list.getMaxScrollDistance() : 0) << plane;
  }
}

TEST_F(HangarTest, PagesTapsSwipesAndArrowsChooseTheItem) {
  item(EQUIP_PLANE, 0).wingman = 4;
  reenter(0);
  press("wingmanBtn");
  EXPECT_EQ(hangar().getCurIndex(), 4);  // what the plane wears
  press("armorBtn");
  // A page opens on the item the plane wears, and on item 0 when it wears none of that type.
  EXPECT_EQ(hangar().getCurIndex(), 0);  // it wears none
  press("equipBtn_2");
  EXPECT_EQ(hangar().getCurIndex(), 2);
  EXPECT_EQ(hangar().getSelectMark()->getPosition(), menuItem(2)->getPosition());
  press("armorBtn");  // the page shown: nothing changes
  EXPECT_EQ(hangar().getCurIndex(), 2);

  // Starts from item 2: one swipe on to 3, three back to 0, then a further one wraps to 6, the
  // last of seven, and the next wraps forward to 0. A drag of 8 is too short to count as a swipe.
  for (const auto& [dx, index] :
       {std::pair{-60.f, 3}, {60.f, 2}, {60.f, 1}, {60.f, 0}, {60.f, 6}, {-60.f, 0}, {8.f, 0}}) {
    swipe(dx);
    EXPECT_EQ(hangar().getCurIndex(), index) << dx;
  }
  EXPECT_EQ(hangar().getSelectMark()->getPosition(), menuItem(0)->getPosition());
  EXPECT_EQ(panelText(panel("info")), "Tin Plate");

  const ui::ScrollView& list = *hangar().getMenuScroll();
  // The left arrow runs the list to its far end and the right arrow back to its start; the 40
  // frames give the scrolling time to finish.
  for (const auto& [arrow, end] : {std::pair{"leftBtn", true}, {"rightBtn", false}}) {
    game->tap(game->centerOf(*hangar().findByName(arrow)->getChildByName("btn")));
    step(40);
    EXPECT_FLOAT_EQ(list.getScrollDistance(), end ? list.getMaxScrollDistance() : 0) << arrow;
  }
}

TEST_F(HangarTest, ReportsOfItsScreensLeadOnAndAllReachTheScene) {
  struct Case {
    int argument;
    int scene;
    Names opened;
    int uiId;
  };
  for (const Case& c :
       {Case{UI_MAP, SCENE_MAP, {}, UI_NONE}, Case{UI_STORE_GOLD, SCENE_HANGAR, {"PayUI"}, UI_NONE},
        Case{UI_TASKS, SCENE_HANGAR, {}, UI_NONE}, Case{UI_WISH, SCENE_MAIN, {}, UI_WISH},
        Case{UI_VIP_REWARD, SCENE_HANGAR, {}, UI_NONE}}) {
    SCOPED_TRACE(c.argument);
    // GameManager is shared by the cases, so an id left by one would otherwise show up in the
    // next.
    GameManager::getInstance()->setUIID(UI_NONE);
    switchTo(SCENE_HANGAR);
    hangar().updateUIData(MSG_GO_TO, c.argument);
    // Read before the scene changes: the wish opens from the main menu, so the hangar leaves its
    // id there, and the menu clears it once it has appeared.
    EXPECT_EQ(GameManager::getInstance()->getUIID(), c.uiId);
    step(kSwitchFrames);
    EXPECT_EQ(scenes().getSceneID(), c.scene);
    if (c.scene == SCENE_HANGAR) {
      EXPECT_EQ(children(), c.opened);
    }
  }
  // The VIP reward opens through its own message, for a VIP who has not had it yet; the same id
  // sent with MSG_GO_TO above opened nothing.
  db().setVip(true);
  db().setVipRewarded(false);
  switchTo(SCENE_HANGAR);
  hangar().updateUIData(MSG_VIP_REWARD, UI_VIP_REWARD);
  step(kSettleFrames);
  EXPECT_EQ(children(), Names{"VipRewardUI"});
}

TEST_F(HangarTest, TheAboutDialogOnlyInforms) {
  setWallet(9999, 9999);
  holdPieces(EQUIP_PLANE, 0, 99);
  // With level 3 in memory and level 0 in the saved text, a save of the plane table by the dialog
  // would show in the last check of plane_0.
  item(EQUIP_PLANE, 0).level = 3;  // in memory only
  press("aboutBtn");
  ASSERT_EQ(children(), Names{"OperaUI"});
  press("operaBtn");
  EXPECT_EQ(Names({std::to_string(db().getGold()), std::to_string(db().getGem()),
                   std::to_string(db().getMaterial(EQUIP_PLANE, 0).count),
                   std::to_string(item(EQUIP_PLANE, 0).order)}),
            Names({"9999", "9999", "99", "0"}));
  press("exitBtn");
  EXPECT_EQ(children(), Names{});
  EXPECT_EQ(stored("plane_0"), "1|0|0|0|0|50|-1|-1|-1|-1");
  EXPECT_EQ(scenes().getSceneID(), SCENE_HANGAR);
}

TEST_F(HangarTest, WithoutItsNamesOrAnItemMenuTheHangarStillWorks) {
  replaceAsset("txt/EquipInfo.plist", std::nullopt);
  // The replacement prefab is valid but holds nothing except its root, so the armor page has no
  // list to find.
  replaceAsset("prefabs/EquipArmorMenu.csb", R"({"root": {"name": "EquipMenu"}})");
  startOver(SCENE_HANGAR);
  EXPECT_TRUE(tookError("txt/EquipInfo.plist"));
  EXPECT_EQ(panelText(panel("info")), "");
  press("armorBtn");
  EXPECT_TRUE(tookError("prefabs/EquipArmorMenu.csb"));
  EXPECT_EQ(hangar().getMenuScroll(), nullptr);
  // Choosing by swipe works from the index, so it moves from item 0 to item 1 even with no list to
  // mark it in.
  swipe(-60);
  EXPECT_EQ(hangar().getCurIndex(), 1);
  EXPECT_EQ(operaLabel(), "Unlock");

  holdPieces(EQUIP_MISSILE, 0, 10);
  press("missileBtn");
  press("operaBtn");
  EXPECT_EQ(item(EQUIP_MISSILE, 0).unlock, 1);
  EXPECT_EQ(operaLabel(), "Equip");
}

// Steps are numbered from 0. Step 0 is the main menu's hangar button, 1 to 4 cover the level-up
// dialog up to its exit, 5 to 8 unlock and equip wingman 0 and leave, and step 9 waits back on the
// main menu.
TEST_F(HangarTest, TheMenuTutorialGoesThroughTheHangar) {
  GuideManager& guide = *GuideManager::getInstance();
  switchTo(SCENE_MAIN);
  db().getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  guide.initGuide(db().getGuide(TUTORIAL_MAIN_MENU));
  guide.showNextGuideUI(&scene());
  step(kSettleFrames);
  ASSERT_TRUE(guide.clickCallbackDefault(true));  // the main menu's hangar button
  switchTo(SCENE_HANGAR);
  step(kSettleFrames);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 1));

  // An empty wallet would normally lead to GoldGotoUI; during the tutorial the dialog has to open
  // regardless, or its next steps would have nothing to point at.
  setWallet(0, 0);
  press("operaBtn");  // no gold, and still the dialog
  ASSERT_EQ(children(), Names{"OperaUI"});
  // Its own steps, then its exit, whose report here brings step 5 on.
  for (int step = 2; step < 4; ++step) {
    guide.showNextGuideUI(&scene());
    // The loop variable hides the fixture's step(), hence the explicit this.
    this->step(kSettleFrames);
    ASSERT_TRUE(guide.clickCallbackDefault(false)) << step;
    this->step(kSettleFrames);
  }
  ASSERT_TRUE(guide.isGuiding(TUTORIAL_MAIN_MENU, 4));
  guide.showNextGuideUI(&scene());
  step(kSettleFrames);
  press("exitBtn");
  step(kSettleFrames);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 5));

  swipe(60);  // no swipes while it runs
  EXPECT_EQ(hangar().getCurIndex(), 0);
  // Ten pieces are the price of a stage 0 unlock, and the first of the two presses below spends
  // them; the second press equips the wingman.
  holdPieces(EQUIP_WINGMAN, 0, 10);
  press("wingmanBtn");
  step(kSettleFrames);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 6));
  press("operaBtn");
  step(kSettleFrames);
  EXPECT_EQ(item(EQUIP_WINGMAN, 0).unlock, 1);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 7));
  press("operaBtn");
  step(kSettleFrames);
  EXPECT_EQ(item(EQUIP_PLANE, 0).wingman, 0);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 8));
  press("exitBtn");
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 9));
}

}  // namespace
