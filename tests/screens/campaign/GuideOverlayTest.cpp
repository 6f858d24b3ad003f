/*
 * Runs three guide steps through one overlay that the fixture pushes on the scene. Each step is
 * started, held back by its delay, shown, closed and left to settle before the next one, so
 * whatever a step leaves behind would show in the one after it.
 */
#include "engine/ui/Text.h"
#include "screens/campaign/GuideUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;

struct GuideOverlayTest : testsupport::MenuTest {
  GuideOverlayTest() : overlay(GuideUI::create()) {
    scene().pushUI(overlay, nullptr);
    step(kSettleFrames);
  }
  const Node* dialog(const char* side) const {
    return descendantNamed(descendantNamed(overlay, side), "Panel");
  }
  std::string dialogText(const char* side) const {
    return descendantNamed<ui::TextBase>(dialog(side), "info")->getString();
  }
  const Node* finger() const { return descendantNamed(overlay, "finger"); }

  GuideUI* overlay;
};

TEST_F(GuideOverlayTest, AStepShowsItsDialogOnItsSideAfterItsDelayAndTheOtherSideKeepsItsText) {
  struct Step {
    float delay;
    float x;
    const char* text;
    const char* side;
    int framesHidden;  // -1: until guideTimer
  };
  const Step steps[] = {{-1, -1, "Wait for it.", "LeftDialog", -1},
                        {0, 0, "At once, on the right.", "RightDialog", 0},
                        {0.5f, -200, "Half a second later.", "LeftDialog", 30}};
  for (const Step& s : steps) {
    overlay->initGuideInfo(s.delay, {s.x, 700}, {300, 400}, s.text, false);
    EXPECT_FALSE(dynamic_cast<ui::Widget*>(overlay->getRootPanel())->isTouchEnabled())
        << "the screens below take the touches";
    EXPECT_EQ(dialogText(s.side), s.text);
    EXPECT_EQ(descendantNamed(overlay, s.side)->getPosition().y, 700);
    // The half-second step gets 30 - 2 = 28 frames, just short of its delay. The step with delay
    // -1 gets 60 and must still be hidden, since it waits for guideTimer and not for time.
    step(s.framesHidden > 0 ? s.framesHidden - 2 : 60);
    if (s.framesHidden != 0) {
      EXPECT_FALSE(finger()->isVisible()) << s.text;
    }
    if (s.framesHidden < 0) overlay->guideTimer(0);
    step(kSettleFrames);
    EXPECT_TRUE(finger()->isVisible()) << s.text;
    EXPECT_TRUE(dialog(s.side)->isVisible()) << s.text;
    overlay->closeDialog();
    EXPECT_FALSE(finger()->isVisible()) << s.text;
    step(kSettleFrames);
    EXPECT_FALSE(dialog(s.side)->isVisible()) << s.text;
  }
  // The third step wrote on the left, so the right dialog still holds the second step's text.
  EXPECT_EQ(dialogText("RightDialog"), "At once, on the right.");
}

}  // namespace
