/*
 * Runs the player database through its earning, spending and levelling calls and compares the text
 * that each one leaves in the key-value store. The first test is one chain on a single player, so
 * a case relies on the balances left by the cases before it. The other tests check material
 * counts, a gain that crosses several levels, and random picks made from forced rolls.
 */
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;
using EconomyTest = testsupport::MenuTest;

// Gems fall from 20 to 16, 6 and 0 over the three gem payments, and record 12 adds them up: 4 + 10
// + 6 = 20. Reordering or removing a case changes the texts expected after it.
TEST_F(EconomyTest, EveryChangeIsInTheStoreAfterTheCall) {
  using DB = UserDefaultDB;
  struct Case {
    // Returns true when the calls answer as expected. A refused payment is paired with an accepted
    // one, so the stored text also shows that the refusal took nothing.
    bool (*call)(DB&);
    const char* key;
    const char* text;
  };
  // In sequence, from 1000 gold and 20 gems.
  const Case cases[] = {
      {[](DB& d) { return d.bonusGold(50, 9), true; }, "user", "0|0|0|150|1050|20|0|0|0"},
      {[](DB& d) { return !d.useGold(1051) && d.useGold(1050); }, "user", "0|0|0|150|0|20|0|0|0"},
      {[](DB& d) { return !d.useGem(21) && d.useGem(4); }, "achievementRecord_12", "0|12|2|4|0"},
      {[](DB& d) { return d.useMaterial(7, 2, 10) && !d.useMaterial(7, 2, 7); }, "user",
       "0|0|0|150|0|6|0|0|0"},
      {[](DB& d) { return d.useVM(CURRENCY_GEM, 6); }, "achievementRecord_12", "0|12|2|20|0"},
      {[](DB& d) { return d.addVM(0, 3), d.addVM(1, 4), d.addVM(2, 5), true; }, "user",
       "0|0|0|150|3|4|0|0|0"},
      {[](DB& d) {
         // Each count is added once in spite of the 2: gold 3 + 7 = 10, gems 4 + 1 = 5, and the 9
         // lands in the third field.
         return d.bonusMaterial({{7, 1, 7}, {7, 2, 1}, {7, 4, 9}}, 2), true;
       },
       "user", "0|0|9|150|10|5|0|0|0"},
      {[](DB& d) { return d.addMaterial(7, 0, 4), !d.useVM(2, 5) && !d.useVM(3, 0); }, "material_7_0",
       "7|0|4|-1"},
      {[](DB& d) {
         // The price is 4 in currency 2, which is paid from material (7, 0), so the 4 held just
         // cover it.
         return d.canBuyMaterial({0, 0, 1, 4, 2}) && d.useVM(2, 4);
       },
       "material_7_0", "7|0|0|-1"},
      {[](DB& d) {
         return !d.canBuyMaterial({0, 0, 1, 0, -1}) && d.useMaterial(6, 3, -1);
       },
       "material_6_3", "6|3|1|-1"},
      {[](DB& d) { return d.useMaterial(6, 3, 1) && !d.useMaterial(6, 3, 1); }, "achievementRecord_7",
       "0|7|2|0|0"},
      {[](DB& d) { return d.addGold(INT_MAX), true; }, "user", "0|0|9|150|2147483647|5|0|0|0"},
      {[](DB& d) { return d.setCurCommonLevel(14), d.canRewardRate(); }, "achievementRecord_0", "0|0|2|14|0"},
      {[](DB& d) { return d.getArmor(2).level = 5, d.saveEquip(2, 2), true; }, "armor_2",
       "0|5|0|0|0|50|-1|-1|-1|-1"},
      {[](DB& d) { return d.setNoAds(true), d.setNoAds(false), d.isNoAds(); }, "NoAds", "1"},
      {[](DB& d) { return d.setEquipPlane(3), d.setVip(false), d.getEquipPlane() == 3; }, "vip", "0"},
      {[](DB& d) { return d.setVip(true), d.setVip(false), d.getEquipPlane() == 0; }, "vip", "0"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(cases[i].call(db())) << "case " << i;
    EXPECT_EQ(stored(cases[i].key), cases[i].text) << "case " << i;
  }
}

TEST_F(EconomyTest, MaterialsOfEveryTypeAreKeptSpentAndListed) {
  std::vector<UD_Material> held(1);
  for (int type = MATERIAL_TYPE_COUNT - 1; type >= 0; --type) {
    db().buyMaterial({type, 0, 5});
    // The refused 6 must leave all five in place, or spending 2 would not end at the stored 3.
    EXPECT_FALSE(db().useMaterial(type, 0, 6));
    EXPECT_TRUE(db().useMaterial(type, 0, 2));
    EXPECT_EQ(stored("material_" + std::to_string(type) + "_0"), std::to_string(type) + "|0|3|-1");
  }
  db().getHaveMaterials(held);
  ASSERT_EQ(held.size(), 9u);
  EXPECT_EQ(held.back().type, MATERIAL_SPECIAL);
  db().addMaterial(MATERIAL_BOX, 3, 1);
  EXPECT_TRUE(tookError("no entry 3"));
}

TEST_F(EconomyTest, ExperienceCrossesSeveralLevelsPayingEachOnceWithAScreenForEach) {
  // Levels 1 and 2: 5 gems each, and 500 and 1000 gold, paid with the gain.
  db().addExp(400);
  // Two levels use up 300 of the 400, leaving 100. Gold is 1000 + 500 + 1000 and gems are 20 + 5 +
  // 5.
  EXPECT_EQ(stored("user"), "2|0|100|250|2500|30|0|0|0");
  EXPECT_EQ(stored("achievementRecord_14"), "0|14|2|3|0");
  EXPECT_EQ(stored("guide_2"), "2|1");
  EXPECT_EQ(host::screenNames(),
            Names({"MainUI", "CommonUI", "UserUpgradeUI", "UserUpgradeUI", "TipDialogUI"}));
  step(kSettleFrames);
  EXPECT_EQ(stored("user"), "2|0|100|250|2500|30|0|0|0");
}

TEST_F(EconomyTest, RandomMaterialsFollowTheirThresholds) {
  struct Case {
    int roll;
    float factor;
    int type, pieceId, ballId;
  };
  for (const Case& c : {Case{4, 1, 0, 6, 3},
                        {5, 1, 3, 5, 3},
                        {10, 1, 1, 4, 2},
                        {29, 1, 2, 3, 2},
                        {59, 1, 7, 1, 1},
                        {70, 1, 4, 0, 0},
                        {70, 2, 7, 2, 1}}) {
    // The same roll is queued three times for the three picks below. Lower rolls give higher ids,
    // and a larger factor stretches the thresholds: 70 gives piece 0 at factor 1 but piece 2 at
    // factor 2.
    engine::Random::getInstance().force({c.roll, c.roll, c.roll});
    EXPECT_EQ(db().randomMaterialType(c.factor), c.type) << c.roll;
    EXPECT_EQ(db().randomMaterialID(MATERIAL_ARMOR, c.factor), c.pieceId) << c.roll;
    EXPECT_EQ(db().randomMaterialID(MATERIAL_EXP_BALL, c.factor), c.ballId) << c.roll;
  }
}

}  // namespace
