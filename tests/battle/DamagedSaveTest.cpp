// A damaged save decides no battle: each saved value is checked where the load reads it, put back
// within what the game can reach, and reported by its saved key.
#include <climits>
#include <functional>

#include "support/BattleTest.h"

namespace {

using namespace orvo;

struct DamagedSaveTest : testsupport::GameTest {
  // The hero's HP a few frames into the battle of level 0, with the saved plane.
  int64_t heroHpInBattle() {
    GameManager::getInstance()->setGameInfo(MODE_CAMPAIGN, 0);
    GameManager::getInstance()->setEquipPlane(db().getEquipPlane());
    switchTo(SCENE_BATTLE);
    auto* model = dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel());
    return model && model->getHeroPlane() ? model->getHeroPlane()->getHp() : -1;
  }
};

TEST_F(DamagedSaveTest, OutOfRangeValuesFallBackOrAreClampedAndTheErrorNamesTheSavedKey) {
  launchToStartPanel();
  const int64_t soundHp = heroHpInBattle();
  ASSERT_GT(soundHp, 0);

  struct Case {
    const char* what;
    std::map<std::string, std::string> entries;
    const char* error;
    std::function<void(DamagedSaveTest&)> check;
  };
  const Case cases[] = {
      {"an equipped plane out of range",
       {{"user", "0|0|0|150|1000|20|99|0|0"}},
       "saved \"user\": equipPlane 99 is out of range (-1 to 6); 0 is used instead",
       [](DamagedSaveTest&) { EXPECT_EQ(db().getEquipPlane(), 0); }},
      {"a plane record of huge negative values",
       {{"plane_0",
         "1|-2147483648|-2147483648|-2147483648|-2147483648|0|-1|-2147483648|-2147483648|-2147483648"}},
       "saved \"plane_0\": level -2147483648 is out of range (0 to 9); 0 is used instead",
       [](DamagedSaveTest&) { EXPECT_EQ(db().getPlane(0).toString(), "1|0|0|0|0|50|-1|-1|-1|-1"); }},
      {"a level's star count at INT_MIN",
       {{"commonLevel_0", "1|-2147483648"}, {"commonLevel_1", "1|2"}},
       "saved \"commonLevel_0\": star -2147483648 is out of range (0 to 3); 0 is used instead",
       [](DamagedSaveTest&) {
         EXPECT_EQ(db().getCommonLevel(0).star, 0);
         EXPECT_EQ(db().getStarSum(), 2);
       }},
      {"the player's experience at INT_MAX",
       {{"user", "0|0|2147483647|150|1000|20|0|0|0"}},
       "saved \"user\": exp 2147483647 is out of range (0 to 149); 149 is used instead",
       [](DamagedSaveTest&) {
         db().addExp(1);  // one level, not hundreds
         EXPECT_EQ(db().getUser().level, 1);
         EXPECT_EQ(db().getGold(), 1500);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.reset();
    options.data = folder / c.what;
    storeBeforehand(c.entries);
    launchToStartPanel();
    EXPECT_TRUE(tookError(c.error));
    c.check(*this);
    EXPECT_EQ(heroHpInBattle(), soundHp) << "the battle is played on the record put right";
  }
}

}  // namespace
