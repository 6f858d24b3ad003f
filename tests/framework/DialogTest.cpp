/*
 * Opens the game's dialogs over the main menu and checks their texts, layout and what their
 * buttons leave behind. A test asks the scene manager for a dialog, steps until it has settled,
 * presses widgets by name and then compares the list of open screens. Two screens, MainUI and
 * CommonUI, are there from the start, so a count of two means that the dialog has gone.
 */
#include "core/data/Constants.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/dialogs/DialogUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;
using DialogTest = testsupport::MenuTest;

TEST_F(DialogTest, ThereIsOneMessageBoxAndOnlyItsOwnerClosesIt) {
  scenes().showMessageUI("one", false);
  scenes().showMessageUI(22, false);
  step(kSettleFrames);
  // None of these presses may close the box or reach the menu beneath it, so the list below still
  // holds three screens.
  for (const char* widget : {"RootPanel", "LevelButton", "SetButton"}) press(widget);
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI", "MessageUI"}));
  EXPECT_EQ(textOf("info"), "Thanks for watching!");
  EXPECT_NE(topScreen().findByName("spinner")->getRotation(), 0);
  for (int i = 0; i < 2; ++i) {  // the second time there is none to close
    scenes().showMessageUI("", true);
    EXPECT_EQ(host::screenNames().size(), 2u);
  }
}

TEST_F(DialogTest, ANewMessageIsNeverWrittenIntoAClosingBox) {
  scenes().showMessageUI(0, true);
  step(3);
  scenes().showMessageUI("new", false);
  // The check waits because a text put into a box on its way out would vanish with it, leaving two
  // screens.
  step(kSettleFrames);
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI", "MessageUI"}));
  EXPECT_EQ(textOf("info"), "new");
}

TEST_F(DialogTest, RewardIconsStandInCentredRowsOfFive) {
  struct Case {
    size_t count;
    Vec2 first, last;
  };
  // Columns and rows are both 170 apart, and a lone row lies at y = 20. Three icons span -170 to
  // 170. Six make two rows at 20 + 85 = 105 and 20 - 85 = -65, and the sixth starts at the left
  // edge, x = -340, instead of being centred.
  for (const Case& c : {Case{1, {0, 20}, {0, 20}},
                        {3, {-170, 20}, {170, 20}},
                        {5, {-340, 20}, {340, 20}},
                        {6, {-340, 105}, {-340, -65}},
                        {10, {-340, 190}, {340, 20}},
                        {11, {-340, 190}, {-340, -150}}}) {
    scenes().showDialogUI(std::vector(c.count, UD_Material{7, 2, 120}));
    std::vector<Vec2> places;
    for (const auto& child : topScreen().findByName("InfoPanel")->getChildren()) {
      // The panel has other children too; a reward is told by the Icon inside it.
      if (child->findByName("Icon")) places.push_back(child->getPosition());
    }
    // This has to stop the test on a mismatch, since front() and back() are undefined on an empty
    // vector.
    ASSERT_EQ(places.size(), c.count);
    EXPECT_EQ(places.front(), c.first);
    EXPECT_EQ(places.back(), c.last);
  }
  EXPECT_EQ(descendantNamed<ui::ImageView>(&topScreen(), "Icon")->getPictureName(), "material7_(2).png");
  EXPECT_EQ(textOf("num"), "120");
}

TEST_F(DialogTest, ConfirmingARewardReportsOnce) {
  DialogUI* dialog = DialogUI::create();
  dialog->initDialogInfo(db().getTask(0));
  int reports = 0;
  scene().pushUI(dialog, [&](int message, int) { reports += message == MSG_CLOSED; });
  step(kSettleFrames);
  game->tapWidget("ConfirmBtn");
  step(2);
  // The second press comes two frames after the first tap and must not send MSG_CLOSED again.
  press("ConfirmBtn");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(host::screenNames().size(), 2u);
}

TEST_F(DialogTest, ThePurchaseMessageClosesByEitherButtonAndHelpOpensThePage) {
  for (const char* button : {"ExitBtn", "HelpBtn"}) {
    scenes().showIapMagUI("declined", nullptr);
    step(kSettleFrames);
    press(button);
    EXPECT_EQ(host::screenNames().size(), 2u);
  }
  // One address after both rounds also shows that ExitBtn opens no page.
  EXPECT_EQ(Device::getInstance().getOpenedURLs(), Names{URL_PURCHASE_HELP});
}

TEST_F(DialogTest, TheResourceBarFollowsThePlayerEveryFrame) {
  const auto* bar = descendantNamed<ui::LoadingBar>(&scene(), "ExpBar");
  const Node* badge = scene().findByName("BuyButton")->findByName("TipNode");
  EXPECT_TRUE(badge->isVisible());
  db().getUser() = {4, 0, 150, 400, 12345, 67};
  db().startCommon(DAILY_FREE_GOLD, 1);
  db().startCommon(DAILY_FREE_GEM, 100);
  step();
  // The level is stored from zero, so 4 is shown as 5.
  EXPECT_EQ(Names({textOf("Gold"), textOf("Gem"), textOf("LV"), textOf("Exp"), textOf("ExpAll")}),
            Names({"12345", "67", "5", "150", "400"}));
  // 150 of 400 is 37.5 percent, which the bar holds as 37.
  EXPECT_EQ(bar->getPercent(), 37);
  EXPECT_FALSE(badge->isVisible());
  db().getUser().expNext = 0;
  // With expNext at 0 the bar must read 0 rather than divide by it. The 61 frames are just over a
  // second: the gold timer of 1 has run out while the gem timer of 100 still runs, and one free
  // offer is enough to show the badge.
  step(61);
  EXPECT_EQ(bar->getPercent(), 0);
  EXPECT_TRUE(badge->isVisible());
}

TEST_F(DialogTest, TheResourceBarOpensTheStoreAndTheSettingsOnATallScreenToo) {
  options.frame = {1080, 2340};
  launchTo(SCENE_MAIN);
  // The bar keeps to the top edge of the taller view: 2340 - 70 = 2270.
  EXPECT_EQ(game->findWidget("BuyButton")->getWorldPosition().y, 2270);
  press("BuyButton");
  EXPECT_EQ(host::childScreenNames(), Names{"PayUI"});
  for (const char* widget : {"ExitBtn", "SetButton", "Sound", "Privacy", "ExitBtn"}) press(widget);
  EXPECT_TRUE(host::childScreenNames().empty());
  // The two stored texts are joined, not added: Music is "1" and Sound, just switched, is "0".
  EXPECT_EQ(flushed("Music") + flushed("Sound"), "10");
  EXPECT_EQ(Device::getInstance().getOpenedURLs(), Names{URL_PRIVACY_POLICY});
}

TEST_F(DialogTest, TheVipRewardIsGrantedOnConfirming) {
  db().setVip(true);
  scenes().showVipReward();
  step(kSettleFrames);
  press("ConfirmBtn");
  EXPECT_EQ(db().getGem(), 50);
  EXPECT_FALSE(db().isVipReward());
}

}  // namespace
