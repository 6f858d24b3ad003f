/*
 * Takes a lost campaign battle to the revive offer and checks both what the player sees and what
 * the game records. The tests reach the offer through loseTo(GAME_REVIVE_OFFER), tap one of its
 * buttons and then compare gems, battle state and the session's revive count. The revive amount of
 * the ads singleton decides whether the video can be had, so the tests that set it do so before
 * the battle is lost.
 */
#include "core/app/AdsManager.h"
#include "framework/dialogs/TipDialogUI.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/FailUI.h"
#include "screens/campaign/ReviveUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct ReviveTest : testsupport::BattleScreensTest {
  // Whether a floating tip with that text is on the scene.
  static bool tipShows(const std::string& text) {
    // The walk goes on after a match, so the result is gathered here and a later node cannot undo
    // it.
    bool found = false;
    scene().walkInDrawOrder([&](Node& node) {
      const auto* shown = dynamic_cast<const ui::TextBase*>(&node);
      found = found || (shown && shown->getString() == text && shown->isVisibleInTree());
    });
    return found;
  }
};

TEST_F(ReviveTest, TheOfferRevivesForGemsOrAWatchedVideoAndElseLosesTheBattle) {
  enum Outcome { REVIVED, STAYS, LOST };
  struct Case {
    const char* what;
    const char* button;
    int video;  // what the video gives, if one is asked for
    int gems;   // held when the button is tapped
    Outcome outcome;
    int gemsLeft;
    bool gemsTip, videoTip;
  };
  const Case cases[] = {
      {"gems", "ReviveBtn", -1, 10, REVIVED, 0, false, false},
      {"gems spent meanwhile", "ReviveBtn", -1, 9, STAYS, 9, true, false},
      {"video watched", "VideoBtn", java::VIDEO_WATCHED, 10, REVIVED, 10, false, false},
      {"video skipped", "VideoBtn", java::VIDEO_CANCELLED, 10, LOST, 10, false, false},
      {"video failed", "VideoBtn", java::VIDEO_FAILED, 10, STAYS, 10, false, true},
      {"given up", "ExitBtn", -1, 10, LOST, 10, false, false},
  };
  for (const Case& c : cases) {
    // Each case plays a new battle, so the revive count checked below starts at 0 again.
    playAnew(MODE_CAMPAIGN, 0);
    withGems(10);
    AdsManager::getInstance()->setReviveAmount(1);
    loseTo(GAME_REVIVE_OFFER);
    ReviveUI* offer = onHud<ReviveUI>();
    ASSERT_NE(offer, nullptr) << c.what;
    EXPECT_EQ(textIn(offer, "price"), "10");
    EXPECT_EQ(textIn(offer, "info"), "Revive and fight on?");
    EXPECT_TRUE(offer->getVideoBtn()->isVisible());
    // The offer came up with exactly its price of 10 in hand. Changing the balance behind it shows
    // that the tap looks at the gems again: with 9 it must not revive.
    withGems(c.gems);
    // The answer has to be in place before the tap, as the tap is what asks for the video. -1
    // marks the cases without one.
    if (c.video >= 0) game->java().reportVideo(c.video);
    press(c.button);
    // Looked for right after the tap, before the three seconds below, in which a floating tip may
    // vanish.
    EXPECT_EQ(tipShows("Not enough gems."), c.gemsTip) << c.what;
    step(3 * kSecond);
    EXPECT_EQ(db().getGem(), c.gemsLeft) << c.what;
    const ReviveUI* stays = onHud<ReviveUI>();
    // With the offer gone the && gives false without touching the null pointer, as the cases
    // without a video tip expect.
    EXPECT_EQ(stays && childScreen<TipDialogUI>(*stays), c.videoTip) << c.what;
    switch (c.outcome) {
      case REVIVED:
        EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << c.what;
        EXPECT_EQ(hero().getState(), STATE_ACTIVE) << c.what;
        EXPECT_EQ(hero().getHp(), hero().getHpAll()) << c.what;
        EXPECT_EQ(onHud<ReviveUI>(), nullptr) << c.what;
        EXPECT_EQ(session().getReviveNum(), 1) << c.what;
        EXPECT_FALSE(AdsManager::getInstance()->isCanReviveFree())
            << c.what << ": the free revive is used up too";
        break;
      case STAYS:
        EXPECT_EQ(battle().getGameState(), GAME_REVIVE_OFFER) << c.what;
        // The same pointer as before: the offer has stayed up and was not replaced by a new one.
        EXPECT_EQ(onHud<ReviveUI>(), offer) << c.what;
        EXPECT_EQ(session().getReviveNum(), 0) << c.what;
        break;
      case LOST:
        EXPECT_EQ(battle().getGameState(), GAME_DEFEAT) << c.what;
        EXPECT_NE(onHud<FailUI>(), nullptr) << c.what;
        EXPECT_EQ(onHud<ReviveUI>(), nullptr) << c.what;
        break;
    }
  }
}

TEST_F(ReviveTest, TheVideoIsOfferedOnlyWhileTheAdsGrantAFreeRevive) {
  withGems(10);
  AdsManager::getInstance()->setReviveAmount(0);
  loseTo(GAME_REVIVE_OFFER);
  EXPECT_FALSE(onHud<ReviveUI>()->getVideoBtn()->isVisible());
  EXPECT_FALSE(game->tapWidget("VideoBtn"));
}

TEST_F(ReviveTest, TwoTapsOnTheGemsInConsecutiveFramesPayOnce) {
  withGems(30);
  loseTo(GAME_REVIVE_OFFER);
  // The point is taken once, before the first tap, so the second tap does not depend on the button
  // still being there.
  const Vec2 at = host::GameHost::centerOf(*descendantNamed(onHud<ReviveUI>(), "ReviveBtn"));
  game->tap(at);
  step();
  game->tap(at);
  step(kSettleFrames);
  // 30 less one price of 10. Paying twice would leave 10.
  EXPECT_EQ(db().getGem(), 20);
  EXPECT_EQ(session().getReviveNum(), 1);
}

TEST_F(ReviveTest, AfterARevivedHeroIsLostAgainTheBattleIsLost) {
  withGems(30);
  loseTo(GAME_REVIVE_OFFER);
  press("ReviveBtn");
  ASSERT_TRUE(playUntil(GAME_PLAYING, 3 * kSecond));
  step(6 * kSecond);  // past the shield of the revive
  // The second loss goes straight to defeat, although the 20 gems left would cover the price
  // again.
  loseTo(GAME_DEFEAT);
  EXPECT_EQ(onHud<ReviveUI>(), nullptr);
  EXPECT_NE(onHud<FailUI>(), nullptr);
  EXPECT_EQ(db().getGem(), 20);
}

TEST_F(ReviveTest, AVideoAnsweredAfterTheBattleIsLeftChangesNothing) {
  withGems(10);
  loseTo(GAME_REVIVE_OFFER);
  game->java().reportVideo(std::nullopt);  // the ad service keeps it for itself
  press("VideoBtn");
  switchTo(SCENE_MAIN);
  // Read after the scene has changed, so the comparison below covers just the late answer.
  const int freeRevives = AdsManager::getInstance()->getReviveAmount();
  game->java().reportVideo(java::VIDEO_WATCHED);
  step(kSecond);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_EQ(session().getReviveNum(), 0);
  EXPECT_EQ(AdsManager::getInstance()->getReviveAmount(), freeRevives);
}

}  // namespace
