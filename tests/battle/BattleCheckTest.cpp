/*
 * Starts the game up to its start panel and asks BattleCheck which battles can be played: first
 * with the pack's own data, over modes, levels and planes, then with one data file removed and
 * another cut short. The log's error list is the second result checked, since a refusal has to
 * name its cause there.
 */
#include "battle/BattleCheck.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;

class BattleCheckTest : public testsupport::GameTest {
 protected:
  BattleCheckTest() { launchToStartPanel(); }
};

TEST_F(BattleCheckTest, EveryBattleOfThePackCanBePlayedWithEveryPlaneAndItsGear) {
  db().getUser().curCommonLevel = 99;  // endless waves then draw from every tier
  for (int plane = 0; plane < 7; ++plane) {
    UD_Equip& gear = db().getPlane(plane);
    // Gear takes the plane's number, so the seven rounds cover pieces 0 to 6 of the three kinds,
    // but not their mixtures.
    gear.wingman = gear.armor = gear.missile = plane;
    for (const int mode : {MODE_TUTORIAL, MODE_ENDLESS}) EXPECT_TRUE(BattleCheck::isPlayable(mode, 0, plane));
    for (int level = 0; level < 100; ++level)
      EXPECT_TRUE(BattleCheck::isPlayable(MODE_CAMPAIGN, level, plane)) << plane << " " << level;
  }
  EXPECT_TRUE(LogSink::getInstance().errors().empty());
}

TEST_F(BattleCheckTest, AFaultIsNamedByFileAndKeyOnceAndOnlyTheBattlesThatMeetItAreRefused) {
  // The second planet's enemies and the boss of a tenth level: levels 10 to 19 meet them.
  replaceAsset("data/enemy/enemy(5).tmx", std::nullopt);
  replaceAsset("data/boss/boss(0).tmx", "<map");
  launchToStartPanel();
  EXPECT_TRUE(tookError("data/boss/boss(0).tmx"));  // unreadable, when the pack is loaded
  EXPECT_TRUE(BattleCheck::isPlayable(MODE_CAMPAIGN, 3, 0));
  EXPECT_FALSE(BattleCheck::isPlayable(MODE_CAMPAIGN, 9, 0));
  // Asked twice on purpose: the list compared below must still hold the boss file once. Levels
  // count from 0, so 9 is a tenth level.
  EXPECT_FALSE(BattleCheck::isPlayable(MODE_CAMPAIGN, 9, 0));
  EXPECT_FALSE(BattleCheck::isPlayable(MODE_CAMPAIGN, 12, 0));
  EXPECT_EQ(LogSink::getInstance().errors(),
            (std::vector<std::string>{"data/boss/boss(0).tmx: missing or unreadable",
                                      "data/enemy/enemy(5).tmx: missing or unreadable"}));
  EXPECT_TRUE(tookError("enemy(5)"));
}

}  // namespace
