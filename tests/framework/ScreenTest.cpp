/*
 * Checks what the screens have in common: when touches get through, how a child covers its parent,
 * what happens without a layout file, and the helpers that fill in texts and pictures. A screen
 * passes through waiting and entry states before it is shown, and its touch handlers are called
 * only in that last state. Probe makes this visible by writing a letter for each handler called.
 * The helper tests work on single nodes and need no screen of their own.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "framework/dialogs/TipDialogUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;
using ScreenTest = testsupport::MenuTest;

// Records the touches that pass its gate.
struct Probe : RootUI {
  Probe() : RootUI(PressEffect::On) {}
  // The name passed in is ignored in favour of a real layout, which gives the probe a ConfirmBtn
  // and a RootPanel to touch.
  bool initUI(const std::string&) override { return RootUI::initUI("ui/TipUI.csb"); }
  void onTBegin(Widget*) override { trace += "B"; }
  void onTMove(Widget*) override { trace += "M"; }
  void onTEnd(Widget*) override { trace += "E"; }
  void onTCancle(Widget*) override { trace += "C"; }
  std::string trace;
};

TEST_F(ScreenTest, TouchesPassTheGateOnlyWhileTheScreenIsShown) {
  auto* probe = create<Probe>();
  scene().pushUI(probe, nullptr);
  // Five frames are too few for the entry to end, so the tap meets a closed gate.
  step(5);
  game->tapWidget("ConfirmBtn");
  step(5);
  EXPECT_EQ(probe->trace, "");
  // The click and the press effect do not ask the gate.
  EXPECT_EQ(AudioEngine::getInstance().getCalls().back(), "play sound/sound_0.ogg");
  EXPECT_GT(game->findWidget("ConfirmBtn")->actions().count(), 0u);

  step(kSettleFrames);
  press("ConfirmBtn");
  game->touch(TouchPhase::Began, game->centerOf(*game->findWidget("ConfirmBtn")));
  game->touch(TouchPhase::Moved, {5, 5});
  game->touch(TouchPhase::Ended, {5, 5});
  game->tap({5, 5});
  step(2);
  // BE is the press on the button, BMC the finger that leaves it before lifting, and the last BE
  // the tap at (5, 5), which lands on the panel.
  EXPECT_EQ(probe->trace, "BEBMCBE");
  EXPECT_EQ(probe->getRootPanel()->actions().count(), 0u);  // panels do not bounce

  probe->trace.clear();
  // Entering again closes the gate, although the screen had been shown before.
  probe->onIn();
  game->tapWidget("ConfirmBtn");
  step(2);
  EXPECT_EQ(probe->trace, "");
}

TEST_F(ScreenTest, AChildScreenCoversItsParentAndGivesItBack) {
  RootUI* menu = scene().getScreens().front().get();
  scenes().showTipDialog("hello", menu);
  step(kSettleFrames);
  EXPECT_EQ(menu->getUIState(), UI_COVERED);
  EXPECT_EQ(textOf("Info"), "hello");
  press("LevelButton");
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  // The dialog is the last child of the screen it covers. It is held here because closing removes
  // it from the menu, and its final state is read afterwards.
  const RefPtr<RootUI> dialog = dynamic_cast<RootUI*>(menu->getChildren().back().get());
  press("ConfirmBtn");
  EXPECT_EQ(menu->getUIState(), UI_SHOWN);
  EXPECT_EQ(dialog->getUIState(), UI_EXITED);
  EXPECT_FALSE(dialog->getUIcallback());
}

TEST_F(ScreenTest, ADialogOnTheSceneStopsTapsOnWhatItCovers) {
  // Without a parent the dialog stands on the scene itself. The first press follows with no wait,
  // so it must already block while it is entering.
  scenes().showTipDialog("hello", nullptr);
  press("LevelButton");
  press("SetButton");
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_TRUE(host::childScreenNames().empty());
}

TEST_F(ScreenTest, AScreenWithoutItsLayoutIsNotMadeAndItsCallersGoOn) {
  for (const char* name : {"MessageUI", "DialogUI", "ExitUI", "PayUI", "SetUI", "UserUpgradeUI",
                           "VipRewardUI", "IapMsgUI", "MapUI"}) {
    replaceAsset(std::string("ui/") + name + ".csb", std::nullopt);
  }
  // This layout can be read but lacks the panel that a screen is built on, a different failure
  // from the files missing above.
  replaceAsset("ui/TipUI.csb", R"({"root": {}})");
  launchTo(SCENE_MAP);
  EXPECT_EQ(TipDialogUI::create(), nullptr);
  EXPECT_TRUE(tookError("ui/TipUI.csb: the layout has no \"RootPanel\""));
  // The top screen is named as parent here. It must not be left covered by a child that was never
  // made, which the UI_SHOWN check below would reveal.
  scenes().showTipDialog("", &topScreen());
  scenes().showIapMagUI("", nullptr);
  scenes().showMessageUI("", false);
  scenes().showMessageUI(0, true);
  scenes().showDialogUI(UD_Material());
  scenes().showUserUpgrade(1);
  scenes().showVipReward();
  scenes().showPayUI();
  game->pressKey(kKeyBack);
  press("BuyButton");
  press("SetButton");
  EXPECT_EQ(host::screenNames(), Names{"CommonUI"});
  EXPECT_EQ(topScreen().getUIState(), UI_SHOWN);
  EXPECT_TRUE(tookError("ExitUI.csb: file not found"));
}

TEST_F(ScreenTest, NameMarkersTranslateTextsAndSizeImages) {
  // The ending _ML asks for a translation, and its key is what remains without leading underscores
  // and a trailing number: __Back_2_ML gives Back. ML without the underscore ends as NULL, and
  // _USEML leaves the text alone.
  const std::pair<const char*, const char*> texts[] = {{"Start_ML", "Start"},
                                                       {"__Back_2_ML", "Back"},
                                                       {"StartML", "NULL"},
                                                       {"Start_USEML", "own"},
                                                       {"Start", "own"}};
  for (const auto& [name, shown] : texts) {
    ui::Text* text = ui::Text::create("own", 40);
    text->setName(name);
    UITool::analysisNode(text);
    EXPECT_EQ(text->getString(), shown) << name;
  }
  for (const auto& [name, side] : {std::pair{"a_USE", 96.f}, {"a_USEML", 96.f}, {"a_ML", 99.f}}) {
    ui::ImageView* image = ui::ImageView::create();
    // 99 differs from the picture's own 96, so the result tells whether the marker applied the
    // picture's size.
    image->setContentSize({99, 99});
    image->setName(name);
    UITool::loadImageView(image, "wishBox(1).png", false, PictureSource::Frame);
    UITool::analysisNode(image);
    EXPECT_EQ(image->getContentSize(), Size(side, side)) << name;
  }
  UITool::analysisNode(nullptr);
}

TEST_F(ScreenTest, TheSmallHelpers) {
  // Hours are not turned into days: 26 stays 26.
  EXPECT_EQ(UITool::formatTimer(26 * kHour + 3 * 60 + 9), "26::03::09");
  // The width is shared among the characters and cut to a whole number, 100 / 3 = 33; a count of
  // zero gives 0 instead of a division.
  EXPECT_EQ(UITool::adaptTextFontSize({100, 0}, 3), 33);
  EXPECT_EQ(UITool::adaptTextFontSize({100, 0}, 0), 0);

  Node* node = Node::create();
  scene().addChild(node);
  int ends = 0;
  UITool::playAnimation(
      "prefabs/LoadNode.csb", "absent", node, [&] { ++ends; }, true);
  // An animation that isn't in the file still calls its end at once, so a caller waiting for it
  // goes on.
  EXPECT_EQ(ends, 1);
  UITool::playJellyEffect(node, 1, 0.2f);
  UITool::playJellyEffect(node, 1, 0.2f);
  // The second effect replaces the first; two at once would both change the scale.
  EXPECT_EQ(node->actions().count(), 1u);
  step(48);
  EXPECT_AT(Vec2(node->getScaleX(), node->getScaleY()), 0.8f, 1);
}

TEST(UIToolTest, ALanguageTextTakesItsNumberAndTextButNeverActsAsAFormat) {
  const struct {
    const char* pattern;
    size_t limit;
    const char* filled;
  } cases[] = {
      {"Destroy %d%s of them", 49, "Destroy 60% of them"},
      {"%s then %d", 49, "% then 60"},            // in any order
      {"%d%d %s%s %n %x", 49, "60%d %%s %n %x"},  // only the first of each, nothing else
      {"100%%d, %d", 49, "100%%d, 60"},           // an escaped sign starts nothing
      {"no places", 49, "no places"},
      {"Kill %d%s", 6, "Kill 6"},
      {"击毁%d%s", 5, "击"},  // never half a character
      {"击毁%d%s", 7, "击毁6"},
  };
  // The limit counts bytes, and these Chinese characters take three each. With 5 only the first
  // fits; with 7 both and the digit fit, and the percent sign is dropped.
  for (const auto& [pattern, limit, filled] : cases)
    EXPECT_EQ(UITool::fillPlaceholders(pattern, 60, "%", limit), filled) << pattern;
  // Each place in turn takes the next value of its kind.
  EXPECT_EQ(UITool::fillPlaceholders("%d/%d, %s %d %s", {3, 10}, {"in"}, 49), "3/10, in %d %s");
}

}  // namespace
