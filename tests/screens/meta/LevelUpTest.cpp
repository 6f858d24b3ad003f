/*
 * Gives the player experience and checks the awards for the levels gained and the dialogs that
 * announce them. The award is paid inside addExp, before any dialog shows, so the dialogs only
 * display amounts and confirming one changes no gold.
 */
#include "RewardScreens.h"
#include "engine/audio/AudioEngine.h"
#include "screens/meta/UserUpgradeUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

using LevelUpTest = testsupport::RewardScreens;

TEST_F(LevelUpTest, EachLevelGainedPaysItsOwnAwardOnceAndItsDialogShowsIt) {
  // Level 0 needs 150 and level 1 needs 250. The wallet starts at 1000 gold and 20 gems, and ends
  // at 2500 and 30.
  db().addExp(150 + 250);  // to levels 1 and 2 at once
  EXPECT_EQ(db().getGold(), 1000 + 500 + 1000);
  EXPECT_EQ(db().getGem(), 20 + 5 + 5);
  step(kSettleFrames);
  Names shownAwards;
  for (const auto& screen : scene().getScreens()) {
    if (dynamic_cast<UserUpgradeUI*>(screen.get()))
      shownAwards.push_back(textIn(descendantNamed(screen.get(), "gem"), "num") + " " +
                            textIn(descendantNamed(screen.get(), "gold"), "num"));
  }
  EXPECT_EQ(shownAwards, Names({"5 500", "5 1000"}));
  EXPECT_EQ(db().getGold(), 2500);
  EXPECT_EQ(AudioEngine::getInstance().getCalls().back(), "play sound/sound_3.ogg");
}

TEST_F(LevelUpTest, ConfirmWaitsForTheOpeningOfTheEffect) {
  db().addExp(150);
  step(25);  // appeared, and the effect is playing its opening
  auto* dialog = shown<UserUpgradeUI>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getUIState(), UI_ANIMATING);
  EXPECT_NE(descendantNamed(dialog, "InfoPanel")->getChildByTag(UserUpgradeUI::kEffectTag), nullptr);
  // Pressed while the opening still plays, the button has to be ignored; the same press closes the
  // dialog once its state is UI_SHOWN.
  press("ConfirmBtn");
  EXPECT_NE(shown<UserUpgradeUI>(), nullptr);
  step(kSettleFrames);
  EXPECT_EQ(dialog->getUIState(), UI_SHOWN);
  press("ConfirmBtn");
  EXPECT_EQ(shown<UserUpgradeUI>(), nullptr);
  EXPECT_EQ(db().getGold(), 1500);
}

}  // namespace
