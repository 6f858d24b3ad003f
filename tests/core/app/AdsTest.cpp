/*
 * Checks which rewarded videos, interstitials, banners and level events reach the Java side, and
 * which answers come back to the caller. The tests set options or player data, ask a manager, step
 * the frames and then compare the recorded Java calls and the collected answers. Interstitial
 * answers arrive in a later frame, so a step lies between an offer and the check of its answer.
 * Options such as the remote configuration are set before the start that is to read them.
 */
#include "core/app/AdsManager.h"
#include "core/app/RemoteManager.h"
#include "core/app/StatsManager.h"
#include "core/data/Constants.h"
#include "core/data/GameManager.h"
#include "platform/jni/JavaCallbacks.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct AdsTest : testsupport::MenuTest {
  static AdsManager& ads() { return *AdsManager::getInstance(); }

  // Offers six interstitials: "A" where an ad showed, "." where none did.
  std::string pacing() {
    std::string pattern;
    for (int i = 0; i < 6; ++i) {
      // The recorded calls pile up over a test, so only growth during this one offer tells whether
      // its own ad was shown.
      const size_t before = javaCalls("jniShowInterAd").size();
      int answers = 0;
      ads().showInterstitialAds([&](int) { ++answers; }, 1);
      // The callback must not run inside the request. It runs exactly once afterwards, also for an
      // offer that shows nothing, so a caller who waits for it can go on either way.
      EXPECT_EQ(answers, 0);
      step(kSettleFrames);
      EXPECT_EQ(answers, 1);
      pattern += javaCalls("jniShowInterAd").size() > before ? "A" : ".";
    }
    return pattern;
  }
};

TEST_F(AdsTest, AVideoCoversTheSceneUntilItsOneResult) {
  std::vector<int> answers;
  for (int result : {java::VIDEO_WATCHED, java::VIDEO_CANCELLED, java::VIDEO_FAILED}) {
    ads().showRewardedVideo(VIDEO_PLACEMENT::REVIVE, [&](int answer) { answers.push_back(answer); });
    ads().showRewardedVideo(VIDEO_PLACEMENT::GOLD,
                            [](int) { ADD_FAILURE() << "a second request is ignored"; });
    EXPECT_EQ(textOf("info"), "Loading video...");
    game->java().reportVideo(result);
    // The repeated report finds no request waiting. Answers and statistics therefore hold one
    // entry for each video, not two.
    game->java().reportVideo(result);
    step();
    EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI"}));
  }
  EXPECT_EQ(answers, (std::vector{1, 2, 0}));
  EXPECT_EQ(javaCalls("jniStatsVideo"), Names({"1,revive", "2,revive", "0,revive"}));
}

TEST_F(AdsTest, AVideoUnansweredForAMinuteInFrontFailsAndItsLateResultIsDropped) {
  game->java().reportVideo(std::nullopt);  // the ad service has died
  std::vector<int> answers;
  ads().showRewardedVideo(VIDEO_PLACEMENT::GOLD, [&](int answer) { answers.push_back(answer); });
  step(30 * 60);
  beAway(600);  // the wait starts over in front
  // The app has now been in front for 30 + 59 = 89 seconds since the request. It still waits
  // because the return from the absence restarted the minute; a running total would have failed
  // the video at 60.
  step(59 * 60);
  EXPECT_EQ(textOf("info"), "Loading video...");
  EXPECT_TRUE(answers.empty());
  // Sixty frames fill the last second of the minute and one more lets the failure arrive.
  step(61);
  EXPECT_EQ(answers, std::vector{0});
  EXPECT_TRUE(tookError("has not answered the video request"));
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI"}));

  // This answer belongs to the request that has already failed. It must neither call the old
  // callback again nor be kept as the result of the next video.
  java::postVideoResult(java::VIDEO_WATCHED);
  step();
  EXPECT_EQ(answers, std::vector{0});
  game->java().reportVideo(java::VIDEO_WATCHED);
  ads().showRewardedVideo(VIDEO_PLACEMENT::DIAMOND, [&](int answer) { answers.push_back(answer); });
  step(kSettleFrames);
  EXPECT_EQ(answers, (std::vector{0, 1}));
  EXPECT_EQ(javaCalls("jniStatsVideo"), Names({"0,gold", "1,diamond"}));
}

TEST_F(AdsTest, TheRemoteConfigurationPacesInterstitials) {
  struct Case {
    std::string config;
    int level;
    const char* pattern;
    const char* triggers;  // level/times
    const char* error;     // what the status lists, if anything
  };
  // An ad shows when the level has reached the level trigger and the offer is a multiple of the
  // times trigger: with 5 and 2, level 4 gets nothing and level 5 gets offers 2, 4 and 6. A bad
  // value falls back to 1 on its own, so -5 with 4 reads as "1/4" and the good 4 survives. A text
  // that is refused as a whole leaves both at 1.
  const Case cases[] = {
      {"{}", 0, "......", "1/1", nullptr},
      {"{}", 1, "AAAAAA", "1/1", nullptr},
      {R"({"times_trigger": 3})", 1, "..A..A", "1/3", nullptr},
      {R"({"level_trigger": 5, "times_trigger": 2})", 4, "......", "5/2", nullptr},
      {R"({"level_trigger": 5, "times_trigger": 2})", 5, ".A.A.A", "5/2", nullptr},
      {R"({"level_trigger": 0})", 0, "AAAAAA", "0/1", nullptr},
      {R"({"level_trigger": -5, "times_trigger": 4})", 0, "......", "1/4",
       "\"level_trigger\" is -5, below 0"},
      {R"({"times_trigger": 0})", 1, "AAAAAA", "1/1", "\"times_trigger\" is 0, below 1"},
      {R"({"times_trigger": -2147483648})", 1, "AAAAAA", "1/1", "below 1"},
      {R"({"level_trigger": "9", "times_trigger": 2.5})", 1, "AAAAAA", "1/1", "is no whole number"},
      {"", 1, "AAAAAA", "1/1", "remote configuration ignored"},
      {R"([{"times_trigger": 3}])", 1, "AAAAAA", "1/1", "ignored: it is no JSON object"},
      {R"({"times_trigger": 3)", 1, "AAAAAA", "1/1", "remote configuration ignored"},
      {R"({"times_trigger": 0.)" + std::string(5000, '0') + "1e-2147483640}", 1, "AAAAAA", "1/1",
       "remote configuration"},
  };
  for (const Case& c : cases) {
    // The last configuration is over 5000 characters long, so the trace shows just its beginning.
    SCOPED_TRACE(c.config.substr(0, 60));
    options.answers.remoteConfig = c.config;
    startOver(SCENE_MAIN);
    db().setCurCommonLevel(c.level);
    EXPECT_EQ(pacing(), c.pattern);
    const RemoteManager& remote = *RemoteManager::getInstance();
    EXPECT_EQ(std::to_string(remote.getLevelTrigger()) + "/" + std::to_string(remote.getTimesTrigger()),
              c.triggers);
    EXPECT_TRUE(!c.error || tookError(c.error));
  }
}

TEST_F(AdsTest, NoAdsAndVipSuppressInterstitialsAndTheBanner) {
  // The two setters are taken as member pointers so that each privilege goes through the same
  // steps, from a fresh start.
  for (auto grant : {&UserDefaultDB::setNoAds, &UserDefaultDB::setVip}) {
    startOver(SCENE_MAIN);
    db().setCurCommonLevel(5);
    ads().showBannerAds();
    ads().updateBannerAds();
    (db().*grant)(true);
    ads().showBannerAds();
    // The show and the update before the grant make one call each; the show after it must add
    // none.
    EXPECT_EQ(javaCalls("jniShowBannerAd").size(), 2u);
    EXPECT_EQ(pacing(), "......");
    EXPECT_EQ(ads().getInterstitialAmount(), 0);
    EXPECT_EQ(ads().getReviveAmount(), 7);
  }
}

// The first offer is made at level 0, where no ad is due, the other two at level 1. The third
// takes the callback's place while the second still waits, so the second is answered early instead
// of being lost, and the last only after its own ad.
TEST_F(AdsTest, AReplacedInterstitialCallbackIsAnsweredAndItsSuccessorWaitsForItsOwnAd) {
  std::string trace;
  ads().showInterstitialAds([&](int) { trace += "unshown "; }, 1);
  db().setCurCommonLevel(1);
  ads().showInterstitialAds([&](int) { trace += "replaced "; }, 1);
  ads().showInterstitialAds([&](int) { trace += "last"; }, 1);
  step();
  EXPECT_EQ(trace, "unshown replaced ");
  step(kSettleFrames);
  EXPECT_EQ(trace, "unshown replaced last");
}

TEST_F(AdsTest, LevelEventsAreSentForTheCampaignAndTheTutorialOnly) {
  for (int mode : {MODE_CAMPAIGN, MODE_TUTORIAL, MODE_ENDLESS, MODE_NONE}) {
    GameManager::getInstance()->setGameMode(mode);
    StatsManager::getInstance()->statsLevelState(LEVEL_EVENT_STARTED, 4);
  }
  // The level argument 4 is sent as 5 in the campaign and as 0 in the tutorial; the other two
  // modes send nothing.
  EXPECT_EQ(javaCalls("jniStatsLevelState"), Names({"9,5", "9,0"}));
}

}  // namespace
