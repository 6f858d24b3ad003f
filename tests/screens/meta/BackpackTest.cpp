/*
 * Checks what the backpack's grid shows for the materials held and how it follows changes to them.
 * The tests write counts into the database, show the screen and read the cells back by tag, which
 * is the position among the held materials. Messages from the screens are compared with the list
 * of reports kept by the fixture.
 */
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/meta/BackpackUI.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/WishGetUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct BackpackTest : testsupport::MenuScreenTest {
  // Holds one of each of the first n materials, type by type, and nothing else.
  static void hold(int n) {
    // Counting n down below zero is intended: the first n materials get one each, and the rest are
    // cleared of what an earlier case left. hold(2) leaves ids 0 and 1 of type 0.
    for (int type = 0; type < MATERIAL_TYPE_COUNT; ++type) {
      for (int id = 0; id < MATERIAL_IDS_PER_TYPE[type]; ++id)
        db().getMaterial(type, id).count = n-- > 0 ? 1 : 0;
    }
  }
  static ui::ScrollView* grid() { return descendantNamed<ui::ScrollView>(&scene(), "items"); }
  static Node* cell(int j) { return grid()->getChildByTag(j); }
  static std::string iconOf(int j) {
    const auto* icon = childNamed<ui::ImageView>(cell(j), "Icon");
    const auto* count = descendantNamed<ui::TextBase>(icon, "num");
    return icon->getPictureName() + " x" + count->getString();
  }
};

TEST_F(BackpackTest, TheGridShowsEveryMaterialHeldFourToARowAndGrowsPastTwentyThree) {
  struct Case {
    int held;
    float height;
  };
  // The heights follow (held / 4 + 1) * 200 in whole numbers, with 1200 as the least. 23 gives 6
  // rows and 1200, while 24 fills six rows exactly and already gets a seventh, 1400. 29 gives 8
  // rows, 1600.
  for (const Case& c : {Case{0, 1200}, Case{23, 1200}, Case{24, 1400}, Case{29, 1600}}) {
    SCOPED_TRACE(c.held);
    hold(c.held);
    BackpackUI* backpack = show(BackpackUI::create());
    EXPECT_EQ(static_cast<int>(backpack->getMaterials().size()), c.held);
    EXPECT_EQ(grid()->getChildren().size(), static_cast<size_t>(c.held));
    EXPECT_EQ(grid()->getInnerSize().height, c.height);
    if (c.held > 5) {
      // Cell 5 is the second in the second row. Its distance from the top stays 300, so its y
      // grows with the height of the grid.
      EXPECT_AT(cell(5)->getPosition(), 625, c.height - 300);
      EXPECT_EQ(iconOf(5), "material0_(5).png x1");
    }
    if (c.held == 29) {
      db().getMaterial(MATERIAL_PLANE, 0).count = 0;  // the rest move up, the last cell goes
      // The count was changed behind the screen's back, so it has to be told. It passes the
      // message on, as the last report shows.
      backpack->updateUIData(MSG_DATA_CHANGED, 0);
      EXPECT_EQ(grid()->getChildren().size(), 28u);
      EXPECT_EQ(cell(28), nullptr);
      EXPECT_EQ(iconOf(0), "material0_(1).png x1");
      // 28 held still need 28 / 4 + 1 = 8 rows, so the height does not shrink.
      EXPECT_EQ(grid()->getInnerSize().height, 1600);
      EXPECT_EQ(reports.back(), (Report{MSG_DATA_CHANGED, 0}));
    }
    backpack->onIn();
    step(kSettleFrames);
  }
}

TEST_F(BackpackTest, ABoxOpenedFromTheHoldingPanelLeavesTheGridWhenItsResultShows) {
  hold(0);
  db().getMaterial(MATERIAL_EXP_BALL, 1).count = 4;
  db().getMaterial(MATERIAL_BOX, 0).count = 1;
  BackpackUI* backpack = show(BackpackUI::create());
  EXPECT_EQ(iconOf(0), "material4_(1).png x4");
  EXPECT_EQ(iconOf(1), "material5_(0).png x1");
  game->tap(host::GameHost::centerOf(*childNamed(cell(1), "Icon")));
  step(kSettleFrames);
  EXPECT_EQ(children(), Names({"BackpackUI", "MaterialInfoUI"}));
  const Node* panel = backpack->getChildren().back().get();
  EXPECT_EQ(descendantNamed<ui::TextBase>(panel, "num")->getString(), "1");
  press("ConfirmBtn");
  // The box is spent in the database at once, while the grid keeps its cell for now. The two agree
  // again when the result shows.
  EXPECT_EQ(db().getMaterial(MATERIAL_BOX, 0).count, 0);
  EXPECT_EQ(host::screenNames().back(), "WishGetUI");
  EXPECT_EQ(grid()->getChildren().size(), 2u);  // until the box's result shows
  step(150);
  // The box is gone and its pieces have come, ahead of the experience balls.
  const std::vector<UD_Material>& shownNow = backpack->getMaterials();
  ASSERT_GE(shownNow.size(), 2u);
  EXPECT_EQ(grid()->getChildren().size(), shownNow.size());
  EXPECT_EQ(iconOf(static_cast<int>(shownNow.size()) - 1), "material4_(1).png x4");
  for (const UD_Material& material : shownNow) EXPECT_NE(material.type, MATERIAL_BOX);
  // The first close is reported when the result appears, the second when that result is confirmed.
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  press("ConfirmBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));
  EXPECT_EQ(children(), Names({"BackpackUI"}));
}

}  // namespace
