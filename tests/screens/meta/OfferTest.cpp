/*
 * Checks the popups that sell or give something: the fighter and gem packages, the gift popup, the
 * VIP card and its reward. open() pushes a popup on the top screen with a callback that stores
 * each report together with the popup's state at that moment, which lets a test tell a report sent
 * before the close animation from one sent during it. buy() taps a button and then answers as the
 * store would, through the game's Java side.
 */
#include "core/app/PayIds.h"
#include "core/data/Constants.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "screens/meta/FighterPackageUI.h"
#include "screens/meta/GemPackageUI.h"
#include "screens/meta/GiftUI.h"
#include "screens/meta/VipRewardUI.h"
#include "screens/meta/VipUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

// A message, its argument, and the UI_STATE of the popup as it sent them.
using Report = std::tuple<int, int, int>;

struct OfferTest : testsupport::MenuTest {
  // Pushed on the resource bar, with a callback that notes each report and the popup's state then.
  RootUI& open(RootUI* popup) {
    // Set before the push because the callback reads it. Being a RefPtr, it also keeps a closed
    // popup alive, so that UI_EXITED can be read from it.
    shown = popup;
    topScreen().pushUI(popup, [this](int message, int argument) {
      reports.push_back({message, argument, shown->getUIState()});
    });
    step(kSettleFrames);
    return *popup;
  }
  static RootUI& menu() { return *scene().getScreens().front(); }
  std::string text(const std::string& name) const {
    const auto* label = descendantNamed<ui::TextBase>(shown.get(), name);
    return label ? label->getString() : "<none>";
  }
  // Taps the button and has the store answer at once.
  void buy(const char* button, int index, int result) {
    // The two frames let the tap start the purchase before the answer arrives; the longer wait
    // lets the popup react to it.
    game->tapWidget(button);
    step(2);
    game->java().reportPurchase(PAY_PRODUCT_IDS[index], result, "no");
    step(kSettleFrames);
  }

  RefPtr<RootUI> shown;
  std::vector<Report> reports;
};

TEST_F(OfferTest, ThePackagePopupsShowTheCatalogueBuyOnceAndStayWhateverTheOutcome) {
  struct Case {
    // A function rather than a popup: each one must be created in the game that startOver() has
    // just begun.
    std::function<RootUI*()> create;
    const char* className;
    const char* buyButton;
    int payIndex;
    Names texts;  // "Price", "Off", then the amounts
  };
  const Case cases[] = {
      {[] { return FighterPackageUI::create(); },
       "FighterPackageUI",
       "FighterPackageBtn",
       PAY_FIGHTER_PACKAGE,
       {"$3.99", "-50%", "5", "5", "5", "5", "5", "5", "5"}},
      {[] { return GemPackageUI::create(); },
       "GemPackageUI",
       "GemPackageBtn",
       PAY_GEM_PACKAGE,
       {"$4.99", "-60%", "300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buyButton);
    startOver(SCENE_MAIN);
    reports.clear();
    open(c.create());
    Names texts = {text("Price"), text("Off")};
    if (c.payIndex == PAY_GEM_PACKAGE) texts.push_back(text("Amount"));
    // The package is part of the loop's condition, so the gem package reads no fighters, while the
    // other adds seven amounts of 5.
    for (int plane = 0; c.payIndex == PAY_FIGHTER_PACKAGE && plane < 7; ++plane) {
      const Node* fighter = shown->findByName(format("Fighter_%d", plane));
      texts.push_back(descendantNamed<ui::TextBase>(fighter, "num")->getString());
      EXPECT_EQ(descendantNamed<ui::ImageView>(fighter, "Icon")->getPictureName(),
                format("material0_(%d).png", plane));
    }
    EXPECT_EQ(texts, c.texts);

    game->tapWidget(c.buyButton);
    step(2);
    game->tapWidget(c.buyButton);  // the purchase is pending: ignored
    step(2);
    EXPECT_EQ(javaCalls("jniOnPay"), Names{PAY_PRODUCT_IDS[c.payIndex]});
    game->java().reportPurchase(PAY_PRODUCT_IDS[c.payIndex], java::PAY_FAILED, "no");
    step(kSettleFrames);
    press("ExitBtn");  // the purchase message's
    buy(c.buyButton, c.payIndex, java::PAY_CANCELLED);
    EXPECT_EQ(host::childScreenNames(), Names{c.className});
    // Neither the failure nor the cancellation grants anything: the 20 gems of a new save are
    // still there.
    EXPECT_EQ(db().getGem(), 20);
    EXPECT_TRUE(reports.empty());

    press("ExitBtn");
    EXPECT_EQ(reports, (std::vector<Report>{{MSG_CLOSED, 0, UI_SHOWN}}));  // before the close animation
    EXPECT_TRUE(host::childScreenNames().empty());
  }
}

TEST_F(OfferTest, TheGiftPopupsButtonsOnlyCount) {
  open(engine::create<GiftUI>());
  // None of the four gifts reports anything when pressed; the exit does.
  for (const char* item : {"giftPlane", "giftAdvance", "giftExpball", "giftGem"}) press(item);
  EXPECT_TRUE(reports.empty());
  press("ExitBtn");
  EXPECT_EQ(reports, (std::vector<Report>{{MSG_CLOSED, 0, UI_SHOWN}}));
}

TEST_F(OfferTest, TheVipOfferClosesFirstOnlyOnceTheCardIsBoughtThenAsksForTheReward) {
  open(VipUI::create());
  buy("BuyBtn", PAY_VIP_CARD, java::PAY_CANCELLED);
  EXPECT_EQ(shown->getUIState(), UI_SHOWN);
  buy("BuyBtn", PAY_VIP_CARD, java::PAY_BOUGHT);
  EXPECT_TRUE(db().isVip());
  // The purchase starts the closing before the report goes, hence UI_ANIMATING; the cancelled one
  // before it left the popup shown and sent nothing.
  EXPECT_EQ(reports, (std::vector<Report>{{MSG_VIP_REWARD, UI_VIP_REWARD, UI_ANIMATING}}));
  EXPECT_EQ(shown->getUIState(), UI_EXITED);

  reports.clear();
  open(VipUI::create());
  press("ExitBtn");
  // Leaving without buying sends no report, unlike the package popups, which send MSG_CLOSED.
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(shown->getUIState(), UI_EXITED);
}

TEST_F(OfferTest, TheMainMenuShowsTheRewardOfABoughtCardOnlyWhileItIsDue) {
  for (const bool takenToday : {false, true}) {
    SCOPED_TRACE(takenToday);
    startOver(SCENE_MAIN);
    db().setVipRewarded(takenToday);
    // The menu's own forwarder takes the report here in place of the test's callback, so it is the
    // menu that opens the reward or leaves it out.
    menu().pushUI(VipUI::create(), menu().forwarder());
    step(kSettleFrames);
    buy("BuyBtn", PAY_VIP_CARD, java::PAY_BOUGHT);
    EXPECT_EQ(host::childScreenNames(), takenToday ? Names{} : Names{"VipRewardUI"});
  }
}

TEST_F(OfferTest, TheVipRewardGrantsEachListedEntryAndMarksTheDayOnly) {
  // Each entry counts, even a repeated one: 20 + 5 + 5 = 30 gems. An empty list and a missing one
  // leave the 20, yet the reward is still marked as taken.
  const std::pair<const char*, int> catalogues[] = {
      {R"({"VipCard": {"reward": [{"type": 7, "id": 2, "amount": 5}, {"type": 7, "id": 2, "amount": 5}]}})",
       30},
      {R"({"VipCard": {"reward": []}})", 20},
      {R"({"VipCard": {}})", 20},
  };
  for (const auto& [catalogue, gems] : catalogues) {
    SCOPED_TRACE(catalogue);
    // Replaced before startOver(), so that the row's game runs on this catalogue.
    replaceAsset("json/iap.json", catalogue);
    startOver(SCENE_MAIN);
    open(VipRewardUI::create());
    press("ConfirmBtn");
    EXPECT_EQ(db().getGem(), gems);
    EXPECT_EQ(stored("vipReward"), "1");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI"}));
    EXPECT_TRUE(host::childScreenNames().empty());
    EXPECT_TRUE(tookError("json/iap.json: no \"Gems\""));  // a catalogue of the VIP card only
  }
}

}  // namespace
