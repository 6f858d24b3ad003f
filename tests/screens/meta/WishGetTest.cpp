/*
 * Checks the screen that draws and shows the results of a wish or a box. The tests feed Random a
 * list of forced draws, open the screen with wish() and compare its results, the player's
 * holdings, the icon places and the reports. The draws must be set before the screen is created,
 * because they are used up by the time wish() returns.
 */
#include "engine/base/Random.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/WishGetUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct WishGetTest : testsupport::MenuScreenTest {
  // Opens the result on the running scene, as the wish lottery does once it has been paid.
  WishGetUI* wish(int kind) {
    WishGetUI* screen = WishGetUI::create(kind);
    scene().pushUI(screen, [this](int message, int argument) { reports.emplace_back(message, argument); });
    return screen;
  }
  // Type, id and count of each entry.
  static std::vector<int> flat(const std::vector<UD_Material>& results) {
    std::vector<int> all;
    for (const UD_Material& result : results) all.insert(all.end(), {result.type, result.id, result.count});
    return all;
  }
  // What the player holds of each entry's material.
  static std::vector<int> held(const std::vector<UD_Material>& results) {
    std::vector<int> counts;
    for (const UD_Material& result : results) {
      // Gems are kept in the player's balance and not among the materials, so they are read from
      // there.
      const bool gems = result.is(MATERIAL_SPECIAL, SPECIAL_GEM);
      counts.push_back(gems ? db().getGem() : db().getMaterial(result.type, result.id).count);
    }
    return counts;
  }
  static std::vector<Vec2> iconPlaces(const WishGetUI& screen) {
    std::vector<Vec2> places;
    for (const auto& icon : screen.findByName("InfoPanel")->getChildren())
      places.push_back(icon->getPosition());
    return places;
  }
};

TEST_F(WishGetTest, EachKindDrawsItsPiecesFromItsOwnRangesAndABoxGivesGemsFirst) {
  struct Case {
    int kind;
    // With every draw at the top of its range, and at the bottom.
    std::vector<int> highest, lowest;
  };
  // Equal pieces are merged into one entry, so ten identical draws of a ten-wish give a single {1,
  // 0, 10}.
  for (const Case& c :
       {Case{WISH_GOLD_ONE, {3, 1, 2}, {1, 0, 2}}, Case{WISH_GOLD_TEN, {0, 2, 10}, {1, 0, 10}},
        Case{WISH_GEM_ONE, {0, 2, 8}, {1, 0, 8}}, Case{WISH_GEM_TEN, {0, 5, 15}, {1, 0, 15}},
        Case{WISH_BOX, {7, 2, 2, 3, 2, 10}, {7, 2, 1, 1, 0, 10}},
        Case{WISH_BOX + 1, {7, 2, 4, 0, 3, 15}, {7, 2, 2, 1, 0, 15}},
        Case{WISH_BOX + 2, {7, 2, 8, 0, 5, 20}, {7, 2, 5, 1, 0, 20}}}) {
    // 9999 lies above the ranges and ends up at their top.
    for (const auto& [draw, expected] : {std::pair{9999, c.highest}, std::pair{1, c.lowest}}) {
      SCOPED_TRACE(std::to_string(c.kind) + (draw == 1 ? " lowest" : " highest"));
      startOver(SCENE_MAIN);
      const int gemsBefore = db().getGem();
      // A box uses one draw for its gems and three for each piece, so the largest needs 1 + 20 * 3
      // = 61 of these 80.
      Random::getInstance().force(std::vector<int>(80, draw));
      const WishGetUI* screen = wish(c.kind);
      // No frame has run yet, so results and grants do not wait for the effect.
      EXPECT_EQ(flat(screen->getResults()), expected);
      std::vector<int> granted;
      // A new player already owns gems, so the balance is compared with the old amount plus the
      // drawn one. Pieces start from nothing.
      for (const UD_Material& result : screen->getResults())
        granted.push_back(result.is(MATERIAL_SPECIAL, SPECIAL_GEM) ? result.count + gemsBefore
                                                                   : result.count);
      EXPECT_EQ(held(screen->getResults()), granted);
      // Drops the unused draws, which would otherwise decide later ones.
      Random::getInstance().force({});
    }
  }
  // The count is the first number past the valid kinds.
  EXPECT_EQ(WishGetUI::create(WISH_KIND_COUNT), nullptr);
  EXPECT_TRUE(tookError("no wish or box of kind 7"));
}

TEST_F(WishGetTest, TheResultsFlyIntoRowsOfFourAfterTheEffect) {
  // Eight different pieces of a gem wish, then a box's gems and two kinds of pieces.
  Random::getInstance().force({1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 2, 1, 1, 2, 2, 1, 2, 3, 1, 3, 1, 1, 3, 2});
  WishGetUI* screen = wish(WISH_GEM_ONE);
  step(60);
  EXPECT_FALSE(screen->isResultShown());  // the effect lasts a second after appearing
  step(60);
  // Icons stand 170 apart and a row is centred on x = 540; the second row lies 170 lower.
  EXPECT_EQ(iconPlaces(*screen), std::vector<Vec2>({{285, 1130},
                                                    {455, 1130},
                                                    {625, 1130},
                                                    {795, 1130},
                                                    {285, 960},
                                                    {455, 960},
                                                    {625, 960},
                                                    {795, 960}}));
  EXPECT_TRUE(reports.empty());
  press("ConfirmBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));

  reports.clear();
  std::vector<int> draws = {2};
  // After the 2 for the gems, the middle number picks the type: five pieces of type 1 and five of
  // type 2, merged into two entries.
  for (int i = 0; i < 10; ++i) draws.insert(draws.end(), {1, i < 5 ? 1 : 2, 1});
  Random::getInstance().force(draws);
  screen = wish(WISH_BOX);
  step(40);
  EXPECT_FALSE(screen->isResultShown());  // the box is still opening
  step(80);
  EXPECT_EQ(flat(screen->getResults()), std::vector({7, 2, 2, 1, 0, 5, 2, 0, 5}));
  // Three icons fit one row, again centred on 540: 370, 540, 710.
  EXPECT_EQ(iconPlaces(*screen), std::vector<Vec2>({{370, 960}, {540, 960}, {710, 960}}));
  // A box has already reported once when its results show, whereas a wish reports only when
  // confirmed.
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  press("ConfirmBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));
  EXPECT_EQ(host::screenNames().back(), "CommonUI");
}

}  // namespace
