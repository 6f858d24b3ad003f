/*
 * Checks the numbers behind equipment: the growth formula, the whole values derived from it, the
 * cost of each upgrade step, and the total of a plane with its armor. The first two suites call
 * the static functions directly on values built in the test. The last one needs a launched game,
 * because an item's values come from loaded definitions and worn armor is looked up in the player
 * database.
 */
#include "core/data/EquipRules.h"
#include "core/data/EquipStats.h"
#include "core/data/UserDefaultDB.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;

TEST(EquipStatsTest, TheStatFormulaKeepsItsPrecisions) {
  struct Case {
    StatGrowth stat;
    int grade, order, star;
    double value;
  };
  for (const Case& c :
       {Case{{100, 0.1f, 0.05f, 0.1f}, 5, 1, 2, 550.00005}, Case{{100, 0.1f, 0.05f, 0.1f}, 0, 0, 0, 100},
        Case{{1000, 0.05f, 0.02f, 0.1f}, 12, 4, 5, 65739.9976}}) {
    // The tolerance is tight enough to tell 65739.9976 from 65740, so a change in floating-point
    // precision shows up here.
    EXPECT_NEAR(EquipStats::value(c.stat, c.grade, c.order, c.star), c.value, 1e-4);
  }
  // Whole values are truncated, not rounded: 65739.9976 becomes 65739.
  EXPECT_EQ(EquipStats::values({{1000, 0.05f, 0.02f, 0.1f}}, 12, 4, 5).atk, 65739);
  // The armor enters the combat power with its fraction: 50 + trunc(200 + 16.5), not 260.
  const EquipValues values = EquipStats::values({{50}, {200}, {1.5f, 0.1f}}, 1, 0, 0);
  EXPECT_EQ(std::vector({values.atk, values.hp, values.armor, values.fc}),
            std::vector<int64_t>({50, 200, 1, 266}));
}

TEST(EquipRulesTest, EachStepCostsWhatItsTableSaysAndTheLastStepsAreRefused) {
  const auto equip = [](int star, int order) { return UD_Equip{1, 0, star, order}; };
  std::vector<int> pieces, gems;
  for (int star = 0; star < 5; ++star) {
    pieces.push_back(EquipRules::starUpPieces(equip(star, 0)));
    gems.push_back(EquipRules::starUpGems(equip(star, 0)));
  }
  EXPECT_EQ(pieces, std::vector({20, 50, 100, 200, 400}));
  // The gem cost is 50 times the square of the next star, so going from star 2 to 3 costs 50 * 9 =
  // 450.
  EXPECT_EQ(gems, std::vector({50, 200, 450, 800, 1250}));
  EXPECT_FALSE(EquipRules::canStarUp(equip(5, 0)));
  pieces.clear();
  gems.clear();
  for (int order = 0; order < 4; ++order) {
    pieces.push_back(EquipRules::advancePieces(equip(0, order)));
    gems.push_back(EquipRules::advanceGems(EQUIP_PLANE, equip(0, order)) +
                   EquipRules::advanceGems(EQUIP_ARMOR, equip(0, order)));
  }
  EXPECT_EQ(pieces, std::vector({10, 20, 30, 40}));
  EXPECT_EQ(gems, std::vector({70, 140, 210, 280}));
  EXPECT_FALSE(EquipRules::canAdvance(equip(0, FINAL_STAGE)));
  EXPECT_EQ(std::vector({EquipRules::lastLevel(0), EquipRules::lastLevel(2), EquipRules::lastLevel(4)}),
            std::vector({9, 34, 79}));
}

struct ItemValuesTest : testsupport::GameTest {};

TEST_F(ItemValuesTest, APlaneCountsTheArmorItWearsButNotItsShootSpeed) {
  launchToStartPanel();
  UserDefaultDB& db = *UserDefaultDB::getInstance();
  db.getArmor(2) = {1, 3, 1, 0};
  UD_Equip plane{1, 2, 0, 1};
  // Taken before the armor is put on, as the baseline for the sums below.
  const EquipValues alone = EquipStats::ofItem(EQUIP_PLANE, 0, plane);
  const EquipValues armor = EquipStats::ofItem(EQUIP_ARMOR, 2, db.getArmor(2));
  plane.armor = 2;
  const EquipValues worn = EquipStats::ofItem(EQUIP_PLANE, 0, plane);
  // With an armor value of 0 the sums below would hold even if the armor were ignored.
  EXPECT_GT(armor.armor, 0);
  EXPECT_EQ(std::vector({worn.atk, worn.armor, worn.shootSpeed, worn.hp, worn.fc}),
            std::vector({alone.atk + armor.atk, alone.armor + armor.armor, alone.shootSpeed,
                         alone.hp + armor.hp, alone.fc + armor.fc}));
  // An item without a definition gives zeros and a logged error instead of failing.
  EXPECT_EQ(EquipStats::ofItem(EQUIP_MISSILE, 9, plane).atk, 0);
  EXPECT_TRUE(tookError("no definition map \"missile(9)\""));
}

}  // namespace
