/*
 * Drives the popup of a campaign level from the map, by taps on a planet and on its selected
 * level. The popup is read through the widgets it shows, the session that holds the chosen level
 * and its drops, and the pool that lends it an enemy for the preview. Leaving by the exit button
 * has to undo all of this, while the start button has to keep the level for the plane selection.
 */
#include <filesystem>

#include "battle/EnemyPlane.h"
#include "battle/PoolManager.h"
#include "engine/ui/Text.h"
#include "screens/campaign/CampaignTest.h"
#include "screens/campaign/LevelInfoUI.h"
#include "screens/campaign/LevelUI.h"
#include "screens/campaign/PlaneSelectUI.h"
#include "screens/meta/MaterialInfoUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct LevelInfoTest : testsupport::CampaignTest {
  // Taps planet 0 and then its selected level.
  void openLevelZero() {
    press("planet_0");
    step(kSettleFrames);
    press("level_0");
  }
  static LevelInfoUI& popup() { return *find<LevelInfoUI>(); }
  // Joins the "num" texts in the order of the icons, each with a comma after it. Children without
  // a "num" are skipped, but an empty text leaves a bare comma: "100,500,5,,," is five drops, the
  // last two without a count.
  static std::string dropCounts() {
    std::string counts;
    for (const auto& icon : popup().getCenterPanel()->getChildByName("InfoPanel")->getChildren()) {
      if (const auto* count = descendantNamed<ui::TextBase>(icon.get(), "num"))
        counts += count->getString() + ",";
    }
    return counts;
  }
};

TEST_F(LevelInfoTest, ThePopupShowsTheStarTargetsAndTheDropsAsAThreeStarWinWouldPayThem) {
  // Level 0 drops experience, gold, gems, plane pieces and experience balls, in that order.
  for (const auto& [stars, title, counts] :
       {std::tuple{1, "First three-star drops", "100,500,20,5,4,"}, {3, "Drops", "100,500,5,,,"}}) {
    // The old game ends before its data is deleted, so each case starts from just what storeLevels
    // writes.
    game.reset();
    std::filesystem::remove_all(folder / "data");
    storeLevels(0, stars);
    launchTo(SCENE_MAP);
    openLevelZero();
    ASSERT_NE(find<LevelInfoUI>(), nullptr);
    EXPECT_EQ(descendantNamed<ui::TextBase>(&popup(), "name")->getString(), "Aster 1");
    EXPECT_EQ(textOf("passInfo_0"), "Win the battle");
    EXPECT_EQ(textOf("passInfo_1"), "Destroy 60% of the enemies");
    EXPECT_EQ(textOf("passInfo_2"), "Keep 50% of your HP");
    EXPECT_EQ(textOf("Drop"), title);
    EXPECT_EQ(dropCounts(), counts) << stars;
  }
}

TEST_F(LevelInfoTest, ADropsIconShowsWhatTheMaterialIs) {
  launchTo(SCENE_MAP);
  openLevelZero();
  const Node* icon = nullptr;
  for (const auto& drop : popup().getCenterPanel()->getChildByName("InfoPanel")->getChildren()) {
    const Node* found = drop->getChildByName("Icon");
    // Tag 3 picks the drop whose panel is headed "Plane 1 piece" below.
    if (found && found->getTag() == 3) icon = found;
  }
  ASSERT_NE(icon, nullptr);
  game->tap(host::GameHost::centerOf(*icon));
  step(kSettleFrames);
  const auto* panel = find<MaterialInfoUI>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getMode(), INFO_VIEW);
  EXPECT_EQ(descendantNamed<ui::TextBase>(panel, "name")->getString(), "Plane 1 piece");
  press("ConfirmBtn");
  EXPECT_EQ(find<MaterialInfoUI>(), nullptr);
  EXPECT_NE(find<LevelInfoUI>(), nullptr);
}

TEST_F(LevelInfoTest, ExitForgetsTheLevelAndStartLeavesThePlaneSelectionOnTheLevelList) {
  launchTo(SCENE_MAP);
  openLevelZero();
  press("exitBtn");
  EXPECT_EQ(find<LevelInfoUI>(), nullptr);
  EXPECT_EQ(session().getLevel(), -1);
  EXPECT_TRUE(session().getDrops().empty());

  // The marker is still on level 0, so one tap opens the popup again. The same five counts show
  // that the drops are filled anew and not added to the earlier ones.
  press("level_0");
  EXPECT_EQ(session().getLevel(), 0);
  EXPECT_EQ(dropCounts(), "100,500,20,5,4,");
  press("startBtn");
  EXPECT_EQ(find<LevelInfoUI>(), nullptr);
  const PlaneSelectUI* planes = find<PlaneSelectUI>();
  ASSERT_NE(planes, nullptr);
  EXPECT_EQ(planes->getParentUI(), find<LevelUI>());
  EXPECT_EQ(session().getLevel(), 0);
  EXPECT_EQ(session().getGameMode(), MODE_CAMPAIGN);
}

TEST_F(LevelInfoTest, ThePopupShowsTheLevelsEnemyWithoutSendingItAndGivesItBack) {
  launchTo(SCENE_MAP);
  CachePool& enemies = *PoolManager::getInstance()->getPool(CLASS_ENEMY);
  // Counted before the popup opens, so the checks hold whatever the pool has lent out already.
  const size_t out = enemies.getInUseCount();
  openLevelZero();
  const auto* preview = dynamic_cast<EnemyPlane*>(popup().getEnemyPreview());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->getID(), 0) << "level 0's \"enemyID\"";
  EXPECT_EQ(preview->getRotation(), 0) << "facing the player";
  EXPECT_EQ(session().getEmitted(), 0) << "shown, not sent into the battle";
  EXPECT_EQ(enemies.getInUseCount(), out + 1);
  press("exitBtn");
  EXPECT_EQ(enemies.getInUseCount(), out);
}

}  // namespace
