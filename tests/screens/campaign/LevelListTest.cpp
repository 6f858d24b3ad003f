/*
 * Tests a planet's level list, from its first selection to the popup of a level. Levels are
 * numbered through all planets, ten to each, so level 23 is index 3 on planet 2; the stored
 * records decide which are open, and the session's level may decide which is selected. Selecting
 * moves the marker and scrolls the list, and taps count again once the list is idle. The tests
 * push the list on the map themselves, so they reach a planet without turning the map to it.
 */
#include <filesystem>

#include "screens/campaign/CampaignTest.h"
#include "screens/campaign/LevelInfoUI.h"
#include "screens/campaign/LevelUI.h"
#include "screens/campaign/MapUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct LevelListTest : testsupport::CampaignTest {
  // The level list of a planet, pushed on the map as the map pushes it, and built.
  LevelUI& openLevels(int planet) {
    LevelUI* levels = LevelUI::create();
    levels->initSubItems(planet);
    find<MapUI>()->pushUI(levels, nullptr);
    step(kSettleFrames + 30);
    return *levels;
  }
  // Gives the scroll position in percent of the whole way, so 0 is the first screen and 100 the
  // last, whatever the list's width.
  static float scrolled(const LevelUI& levels) {
    const ui::ScrollView& view = *levels.getLevelsScrollView();
    return view.getScrollDistance() * 100 / view.getMaxScrollDistance();
  }
};

TEST_F(LevelListTest, TheFirstSelectionFollowsTheSessionsLevelThenTheFurthestOpenOne) {
  const struct {
    int furthest, sessionLevel, planet, selected;
  } cases[] = {
      {23, -1, 2, 3}, {23, -1, 1, 9},  // no level in the session: the last open one
      {23, 14, 1, 4},                  // the session's level, on its planet
      {23, 5, 2, 3},                   // else the furthest, on its planet
      {23, 5, 1, 9},                   // else the last of a planet passed
      {23, 5, 3, -1},                  // and none on a planet ahead
      {9, -1, 1, -1},                  // a planet opened by its stars, none of its levels yet
  };
  for (const auto& [furthest, sessionLevel, planet, selected] : cases) {
    game.reset();
    std::filesystem::remove_all(folder / "data");
    storeLevels(furthest, 0);
    launchTo(SCENE_MAP);
    session().setLevel(sessionLevel);
    const LevelUI& levels = openLevels(planet);
    const std::string where = format("furthest %d, level %d, planet %d", furthest, sessionLevel, planet);
    EXPECT_EQ(levels.getSelectedIndex(), selected) << where;
    EXPECT_EQ(levels.getSelectMarker()->isVisible(), selected != -1) << where;
    if (selected != -1) {
      EXPECT_EQ(levels.getSelectMarker()->getPosition(), levels.getLevelNodes()[selected]->getPosition())
          << where;
      EXPECT_FLOAT_EQ(scrolled(levels), selected < 5 ? 0 : 100) << where;
    }
    EXPECT_EQ(levels.getBusyState(), LevelUI::IDLE) << where;
  }
}

TEST_F(LevelListTest, AFirstTapMovesTheMarkerASecondOpensTheLevelAndLockedLevelsTakeNoTap) {
  // Opens levels 0 to 3, so level 3 is selected first and level 5 is locked.
  storeLevels(3, 2);
  launchTo(SCENE_MAP);
  LevelUI& levels = openLevels(0);
  EXPECT_EQ(levels.getLastOpenIndex(), 3);
  EXPECT_EQ(levels.getSelectedIndex(), 3);
  press("level_5");
  EXPECT_EQ(levels.getSelectedIndex(), 3);

  // Until the marker has arrived, taps and buttons are ignored.
  game->tapWidget("level_1");
  // Two frames catch the marker between level 3 and level 1. Both taps that follow must be lost:
  // the selection does not go on to level 2 and the tab stays, even after the marker has arrived.
  step(2);
  EXPECT_EQ(levels.getBusyState(), LevelUI::MOVING_MARKER);
  game->tapWidget("level_2");
  game->tapWidget("modeBtn1");
  step(kSettleFrames);
  EXPECT_EQ(levels.getSelectedIndex(), 1);
  EXPECT_EQ(levels.getTabMode(), 0);
  EXPECT_EQ(levels.getSelectMarker()->getPosition(), levels.getLevelNodes()[1]->getPosition());
  EXPECT_EQ(levels.getBusyState(), LevelUI::IDLE);
  EXPECT_EQ(find<LevelInfoUI>(), nullptr);

  press("level_1");
  const LevelInfoUI* info = find<LevelInfoUI>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getParentUI(), &levels);
  EXPECT_EQ(session().getGameMode(), MODE_CAMPAIGN);
  EXPECT_EQ(session().getLevel(), 1);
  EXPECT_EQ(levels.getUIState(), UI_COVERED);
}

// The list scrolls to its first screen for levels 0 to 4 and to its last for 5 to 9.
TEST_F(LevelListTest, EverySelectedLevelIsOnTheScreenWhereItsSecondTapFindsIt) {
  // Level 34 is index 4 on planet 3, so 5 to 9 are locked. They take no tap, which is why
  // changeSelect is called directly.
  storeLevels(34, 0);
  launchTo(SCENE_MAP);
  LevelUI& levels = openLevels(3);
  ASSERT_EQ(levels.getSelectedIndex(), 4);
  const float width = scene().getContentSize().width;
  for (int tab : {0, 1}) {
    // Tab 0 is up already, so the first press changes nothing; the second puts the levels at the
    // other tab's places.
    press(format("modeBtn%d", tab));
    step(kSettleFrames);
    for (int i = 0; i <= 9; ++i) {
      if (levels.getSelectedIndex() != i) levels.changeSelect(i);
      step(kSettleFrames);
      const Node* panel = levels.getLevelNodes()[i]->findByName(format("level_%d", i));
      ASSERT_NE(panel, nullptr);
      const float left = panel->convertToWorldSpace({0, 0}).x;
      const float right = panel->convertToWorldSpace({panel->getContentSize().width, 0}).x;
      EXPECT_TRUE(left >= 0 && right <= width)
          << "tab " << tab << ", level " << i << ": " << left << " to " << right;
    }
  }
  // The loop leaves level 9 selected, so the marker goes back to an open level first; its tap then
  // opens 3 * 10 + 4 = 34.
  levels.changeSelect(4);
  step(kSettleFrames);
  press("level_4");
  ASSERT_NE(find<LevelInfoUI>(), nullptr);
  EXPECT_EQ(session().getLevel(), 34);
}

TEST_F(LevelListTest, EachNodeShowsItsLevelAndThePathsBetweenOpenLevelsRun) {
  // Levels 0 to 2 are open with two stars each. The star nodes count from 0, so stars_1 is the
  // second star and stars_2 stays hidden.
  storeLevels(2, 2);
  launchTo(SCENE_MAP);
  const LevelUI& levels = openLevels(0);
  const Node& open = *levels.getLevelNodes()[1];
  const Node& locked = *levels.getLevelNodes()[4];
  EXPECT_TRUE(open.findByName("stars_1")->isVisible());
  EXPECT_FALSE(open.findByName("stars_2")->isVisible());
  EXPECT_TRUE(open.findByName("namePanel")->isVisible());
  EXPECT_FALSE(locked.findByName("namePanel")->isVisible());
  EXPECT_FALSE(locked.findByName("stars_0")->isVisible());
  // The sample levels drop pieces and experience balls besides gold, gems and experience.
  EXPECT_NE(open.findByName("Icon"), nullptr);
  EXPECT_EQ(locked.findByName("Icon"), nullptr);

  // Nine paths, between the ten levels; only the two between open levels run.
  ASSERT_EQ(levels.getLines().size(), 9u);
  // Draws a path as text, "*" for a bright dot and "." for a dark one.
  const auto lit = [&](int path) {
    std::string dots;
    for (const ui::Button* dot : levels.getLines()[path].dotList) dots += dot->isBright() ? "*" : ".";
    return dots;
  };
  EXPECT_EQ(lit(0), lit(1));
  EXPECT_NE(lit(0).find('*'), std::string::npos);
  // Path 2 leads from open level 2 to locked level 3, so it stays dark.
  EXPECT_EQ(lit(2).find('*'), std::string::npos);
}

TEST_F(LevelListTest, APathHasADotEveryFortyPointsAndTwoLightsRunningOnItFromItsEnd) {
  launchTo(SCENE_MAP);
  LevelUI& levels = openLevels(0);
  // One dot for each full 40 points: 119 / 40 gives 2, 120 / 40 gives 3 and 39 gives none.
  for (const auto& [length, dots] : {std::pair{119.f, 2u}, {120.f, 3u}, {39.f, 0u}}) {
    levels.initLine(1, {100, 100}, {100, 100 + length});
    EXPECT_EQ(levels.getLines().back().dotList.size(), dots) << length;
  }
  // With five dots the lights start from 0 and 3 and move on before they are first shown, to 1 and
  // 4. Past the last dot a light starts again at dot 0: 1 and 4 become 2 and 0, and the sixth run
  // shows the first picture again.
  LevelLine line{1, {}, 0, 3};
  for (int i = 0; i < 5; ++i) line.addNode(ui::Button::create());
  std::string trace;
  for (int run = 0; run < 6; ++run) {
    line.onRun();
    for (const ui::Button* dot : line.dotList) trace += dot->isBright() ? "*" : ".";
    trace += " ";
  }
  EXPECT_EQ(trace, ".*..* *.*.. .*.*. ..*.* *..*. .*..* ");
}

TEST_F(LevelListTest, TheOtherTabRebuildsTheLevelsAtItsPlacesAndTheSameTabDoesNothing) {
  storeLevels(12, 0);
  launchTo(SCENE_MAP);
  LevelUI& levels = openLevels(0);
  const Vec2 first = levels.getLevelNodes()[0]->getPosition();
  press("modeBtn0");
  EXPECT_EQ(levels.getBusyState(), LevelUI::IDLE);
  press("modeBtn1");
  step(kSettleFrames);
  EXPECT_EQ(levels.getTabMode(), 1);
  EXPECT_EQ(levels.getLevelNodes().size(), 10u);
  EXPECT_NE(levels.getLevelNodes()[0]->getPosition(), first);
  EXPECT_EQ(levels.getSelectedIndex(), 9);
  EXPECT_EQ(scene().findByName("level_0")->getParent()->getParent(), levels.getLevelsScrollView());
}

TEST_F(LevelListTest, APlanetTakesTenLevelsAtMostFromItsPositionList) {
  // Eleven places, from x 250 to 250 + 390 * 10 = 4150, are one more than a planet takes. Level 99
  // is index 9 on planet 9, so the last accepted place is also the selected one.
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += format("<string>{%d,500}</string>", 250 + 390 * i);
  replaceAsset("txt/levelPosition.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>map_9</key>"
               "<array><array>" +
                   eleven + "</array></array></dict></plist>");
  storeLevels(99, 1);
  launchTo(SCENE_MAP);
  const LevelUI& levels = openLevels(9);
  EXPECT_EQ(levels.getLevelNodes().size(), 10u);
  EXPECT_EQ(levels.getSelectedIndex(), 9);
  EXPECT_TRUE(tookError("txt/levelPosition.plist: no \"map_0\""));  // a list of planet 9 only
}

}  // namespace
