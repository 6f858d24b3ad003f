/*
 * Checks the music and sound switches of the settings dialog and the gems given for rating the
 * game. The settings tests hold the sound manager, the check boxes and the stored values against
 * each other. The rating tests set the player's progress and the reward flag, open the dialog, go
 * to the store page and come back after a chosen time, then read the gems, the award dialog and
 * the stored flags.
 */
#include "RewardScreens.h"
#include "core/app/SocialManager.h"
#include "core/data/Constants.h"
#include "core/data/SoundManager.h"
#include "engine/app/Device.h"
#include "engine/ui/CheckBox.h"
#include "screens/meta/QuenUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

class SettingsTest : public testsupport::RewardScreens {
 protected:
  static ui::CheckBox* box(const char* name) { return descendantNamed<ui::CheckBox>(&scene(), name); }
  static SoundManager& sound() { return *SoundManager::getInstance(); }
};

TEST_F(SettingsTest, TheMusicSwitchWorksOnTheMenuAndTheMapOnlyAndBothAreStoredOnClosing) {
  for (const auto& [sceneId, switches] :
       {std::pair{SCENE_MAIN, true}, {SCENE_MAP, true}, {SCENE_HANGAR, false}}) {
    switchTo(sceneId);
    // The loop never starts over, so each scene is judged against the switches as it finds them.
    const bool musicBefore = sound().isMusic(), soundBefore = sound().isSound();
    press("SetButton");
    press("Music");
    press("Sound");
    EXPECT_EQ(sound().isMusic(), switches ? !musicBefore : musicBefore) << sceneId;
    EXPECT_EQ(sound().isSound(), !soundBefore) << sceneId;
    EXPECT_EQ(box("Music")->isSelected(), sound().isMusic()) << sceneId;
    EXPECT_EQ(box("Sound")->isSelected(), sound().isSound()) << sceneId;
    press("ExitBtn");
    // Compares both flags as one string: music on and sound off has to be stored as "10".
    EXPECT_EQ(flushed("Music") + flushed("Sound"),
              std::to_string(sound().isMusic()) + std::to_string(sound().isSound()))
        << sceneId;
  }
}

TEST_F(SettingsTest, ADragOffACheckBoxLeavesBothShowingTheSwitches) {
  press("SetButton");
  // Both boxes are first set against the manager. If they agreed from the start, the checks below
  // would pass even if the drag corrected nothing.
  box("Music")->setSelected(!sound().isMusic());
  box("Sound")->setSelected(!sound().isSound());
  game->touch(TouchPhase::Began, host::GameHost::centerOf(*box("Sound")));
  game->touch(TouchPhase::Moved, {540, 1800});
  game->touch(TouchPhase::Ended, {540, 1800});
  step(2);
  EXPECT_EQ(box("Music")->isSelected(), sound().isMusic());
  EXPECT_EQ(box("Sound")->isSelected(), sound().isSound());
  // Box and manager would also agree if the drag had flipped the two together, so the switch
  // itself is checked.
  EXPECT_TRUE(sound().isSound());
}

class RatingTest : public testsupport::RewardScreens {
 protected:
  QuenUI* openRating() {
    scene().pushUI(QuenUI::create(), nullptr);
    step(kSettleFrames);
    return shown<QuenUI>();
  }
  static const Names& urls() { return Device::getInstance().getOpenedURLs(); }
};

TEST_F(RatingTest, GemsComeOnceForAPlayerFarEnoughAndOnlyAfterAStayInTheStore) {
  struct Case {
    int furthestLevel;
    bool rewardedBefore;
    int64_t secondsAway;
    bool gemLabel, paid, praised;
  };
  // The rows are one level short, a paid reward, a reward already taken, and a stay of 3 seconds
  // that is too brief.
  for (const Case& c : {Case{13, false, 30, false, false, true},
                        {14, false, 30, true, true, true},
                        {14, true, 30, false, false, true},
                        {14, false, 3, true, false, false}}) {
    startOver(SCENE_MAIN);
    db().getUser().curCommonLevel = c.furthestLevel;
    db().setReawrdRate(c.rewardedBefore);
    QuenUI* dialog = openRating();
    // The label depends on level and earlier reward, not on the stay, so the last row shows it and
    // still pays nothing.
    EXPECT_EQ(descendantNamed(dialog, "Gem")->isVisible(), c.gemLabel) << c.furthestLevel;
    EXPECT_EQ(textIn(dialog, "num"), "150");
    press("RateBtn");
    EXPECT_EQ(urls().back(), URL_STORE_PAGE);
    EXPECT_NE(shown<QuenUI>(), nullptr);  // open while the player is in the store
    beAway(c.secondsAway);
    step(kSettleFrames);
    EXPECT_EQ(shown<QuenUI>(), nullptr) << c.furthestLevel;
    // The player starts with 20 gems, and 20 + 150 = 170.
    EXPECT_EQ(db().getGem(), c.paid ? 170 : 20) << c.furthestLevel;
    EXPECT_EQ(dialogAwards(), c.paid ? Names{"material7_(2).png x150"} : Names{}) << c.furthestLevel;
    EXPECT_EQ(db().isRewardRate(), c.paid || c.rewardedBefore) << c.furthestLevel;
    // This flag follows the stay and not the gems: the first and third rows store it without being
    // paid.
    EXPECT_EQ(stored("quen") == "1", c.praised) << c.furthestLevel;
  }
}

TEST_F(RatingTest, LaterClosesWithoutTheStore) {
  // Level 20 is far enough for the reward, so the unchanged gems come from skipping the store.
  db().getUser().curCommonLevel = 20;
  openRating();
  press("ExitBtn");
  EXPECT_EQ(shown<QuenUI>(), nullptr);
  EXPECT_TRUE(urls().empty());
  EXPECT_EQ(db().getGem(), 20);
}

}  // namespace
