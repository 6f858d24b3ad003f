/*
 * Checks what players get for rating, sharing and praising, and when they are asked to. An outcome
 * is judged from the seconds spent away between the request and the return, so tests call beAway
 * after a request and then read the recorded answer. A request is answered once; later absences
 * add nothing.
 */
#include "core/app/PlatformManager.h"
#include "core/app/SocialManager.h"
#include "core/data/Constants.h"
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct SocialTest : testsupport::MenuTest {
  static SocialManager& social() { return *SocialManager::getInstance(); }
  static PlatformManager& platform() { return *PlatformManager::getInstance(); }

  std::vector<int> answers;
  const std::function<void(int)> record = [this](int answer) { answers.push_back(answer); };
};

TEST_F(SocialTest, ARatingIsJudgedByTheTimeAway) {
  // Five seconds away fail and six succeed. With six, level 13 brings a plain success and level 14
  // the rewarded one.
  for (const auto& [seconds, level] : {std::pair{5, 14}, {6, 13}, {6, 14}}) {
    db().setCurCommonLevel(level);
    social().rateGame(record, true);
    beAway(seconds);
  }
  beAway(60);
  // Declining answers at once and opens no page, so the store page is opened three times for four
  // answers.
  social().rateGame(record, false);
  EXPECT_EQ(answers, (std::vector<int>{RATE_FAILED, RATE_SUCCESS, RATE_REWARDED, RATE_CANCELLED}));
  EXPECT_EQ(engine::Device::getInstance().getOpenedURLs(), Names(3, URL_STORE_PAGE));
}

TEST_F(SocialTest, ARatingIsOfferedOnlyToPlayersWhoHaveComeFarEnough) {
  struct Case {
    int amount, level;
    bool praised, rewarded, ready;
  };
  // The rows lie on both sides of each limit: an amount of 8 where 7 is too few, level 8 without
  // praise given, level 14 after it. A rating already rewarded is not asked for again, whatever
  // the rest.
  for (const Case& c : {Case{7, 20, false, false, false},
                        {8, 7, false, false, false},
                        {8, 8, false, false, true},
                        {8, 13, true, false, false},
                        {8, 14, true, false, true},
                        {8, 14, false, true, false}}) {
    social().addRateAmount(-1);
    social().addRateAmount(c.amount);
    db().setCurCommonLevel(c.level);
    db().setQuen(c.praised);
    db().setReawrdRate(c.rewarded);
    EXPECT_EQ(social().isReadyRate(), c.ready) << c.amount << " at level " << c.level;
  }
}

TEST_F(SocialTest, AShareOutcomeShowsItsTipOnlyWhenSomeoneWaits) {
  social().onShare(record);
  social().onShareCallback(Social::CANCELLED, "");
  // The first outcome used up the waiting callback. This one finds nobody, so the cancelled tip
  // stays and no second one is opened.
  social().onShareCallback(Social::SUCCESS, "");
  EXPECT_EQ(answers, std::vector<int>{Social::CANCELLED});
  EXPECT_EQ(textOf("Info"), "Sharing was cancelled.");
  EXPECT_EQ(host::screenNames().size(), 3u);
}

TEST_F(SocialTest, PraiseEarnsItsGemsAfterSixteenSecondsAway) {
  db().setCurCommonLevel(10);
  // The praise screen also depends on the interstitials offered so far, so eight are made first.
  for (int i = 0; i < 8; ++i) platform().showInterstitial(1);
  EXPECT_TRUE(platform().canShowQuenUI());
  // Fifteen seconds answer 2 and leave the offer open; sixteen answer 1 and add 50 gems to the 20
  // at the start.
  for (int seconds : {15, 16}) {
    platform().gotoQuen(record);
    beAway(seconds);
  }
  beAway(60);
  EXPECT_EQ(answers, (std::vector{2, 1}));
  EXPECT_EQ(db().getGem(), 70);
  EXPECT_EQ(stored("quen"), "1");
  EXPECT_EQ(host::screenNames().back(), "DialogUI");
  // However high the count is set, praise already given keeps the screen away.
  platform().setquenNum(99);
  EXPECT_FALSE(platform().canShowQuenUI());
}

TEST_F(SocialTest, ThePlatformsCountersAndRolls) {
  // Each third failure answers true and the count starts again.
  for (bool third : {false, false, true, false, false, true}) EXPECT_EQ(platform().recordFail(), third);
  db().setCurCommonLevel(9);
  for (int tally : {1, 0, 1}) {
    platform().showInterstitial(1);
    EXPECT_EQ(platform().getInterstitialTally(), tally);
  }
  // The rolls are forced so that chance cannot decide the test. Level 9 refuses; at level 10 the
  // answer changes from one call to the next, and a first pay value of 3 turns it to true again.
  engine::Random::getInstance().force({19, 20});
  EXPECT_FALSE(platform().canShowFirsrPay());
  db().setCurCommonLevel(10);
  EXPECT_TRUE(platform().canShowFirsrPay());
  EXPECT_FALSE(platform().canShowFirsrPay());
  db().setfirstPay(3);
  EXPECT_TRUE(platform().canShowFirsrPay());
}

}  // namespace
