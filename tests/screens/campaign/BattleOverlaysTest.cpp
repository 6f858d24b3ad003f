/*
 * Runs the two overlays that cover a battle, the skill's bomb screen and the story's dialogue,
 * over a real battle whose waves are held back. The skill tests step frame by frame and watch the
 * overlay's own states, then compare the enemy's HP or the effects on it. The story tests put the
 * battle into its story state, tap through the lines and check that the battle runs afterwards.
 * Waits are counted in frames, 60 to the second.
 */
#include "engine/effects/ParticleSystem.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/PlotUI.h"
#include "screens/campaign/SkillUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::ScriptedEntity;

struct BattleOverlaysTest : testsupport::BattleScreensTest {
  // An enemy on the screen that the skill's bomb cannot destroy.
  static ScriptedEntity* target() {
    ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, {540, 1500});
    // HP is counted in floats: exact up to 2^24.
    enemy->setHpAll(10000000);
    // Ten million lies below 2^24 = 16,777,216, so the loss the test subtracts is exact and can be
    // compared for equality.
    enemy->setHp(10000000);
    return enemy;
  }
  // The damage one use must do: attack times 300, cut to a whole number. It reads the hero's
  // attack at the moment of the call.
  static int64_t bomb() { return static_cast<int64_t>(hero().getAtk() * 300.f); }

  // The talk panel that shows now, as "name: text"; "" when none does.
  static std::string talking() {
    for (const char* side : {"leftPanel", "rightPanel"}) {
      // Both sides hold a node named "Panel", so the side is found first and the panel within it.
      const Node* panel = descendantNamed(descendantNamed(onHud<PlotUI>(), side), "Panel");
      // Visible is not enough: a panel counts only at x = 0, so callers must let it settle before
      // they read it.
      if (panel && panel->isVisible() && panel->getPosition().x == 0)
        return std::string(side) + " " + textIn(panel, "name") + ": " + textIn(panel, "info");
    }
    return "";
  }
  // Reads a line before each tap, so the result has one entry per tap. An overlay without dialogue
  // therefore gives one empty string, not an empty list. The limit of 10 taps ends the loop if the
  // overlay never closes.
  std::vector<std::string> playTheStory() {
    battle().setGameState(GAME_STORY);
    step(2 * kSettleFrames);
    std::vector<std::string> lines;
    for (int i = 0; i < 10 && onHud<PlotUI>(); ++i) {
      lines.push_back(talking());
      press("RootPanel");
    }
    return lines;
  }
};

TEST_F(BattleOverlaysTest, TheSkillIsAppliedOnceAsTheOverlayStartsToClose) {
  for (bool exitButton : {false, true}) {
    // Each way of closing gets its own battle and enemy, so the damage of the first round cannot
    // count in the second.
    playAnew(MODE_CAMPAIGN, 0);
    ScriptedEntity* enemy = target();
    const int64_t hp = enemy->getHp();
    battle().useSkill();
    // The reference keeps the overlay alive after the HUD has dropped it, so that it can still be
    // asked for its state.
    const RefPtr<SkillUI> overlay(onHud<SkillUI>());
    ASSERT_NE(overlay, nullptr);
    step(kSettleFrames);
    if (exitButton) {
      ASSERT_TRUE(game->tapWidget("ExitBtn"));
      step(2);
    }
    // Single steps stop on the first frame that reports the end; the checks below thus show that
    // the damage is already done while the overlay is still on the HUD.
    for (int i = 0; i < 2 * kSecond && !overlay->isEnded(); ++i) step();
    ASSERT_TRUE(overlay->isEnded()) << exitButton;
    EXPECT_EQ(overlay->getParent(), &hud()) << "still closing";
    EXPECT_EQ(hp - enemy->getHp(), bomb()) << exitButton;
    EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
    step(2 * kSecond);
    EXPECT_EQ(hp - enemy->getHp(), bomb()) << exitButton << ": and only once";
    EXPECT_EQ(onHud<SkillUI>(), nullptr);
  }
}

TEST_F(BattleOverlaysTest, EachSkillShowsItsEffectsForItsOwnTime) {
  struct Case {
    int skill;
    // The x of each particle effect, in child order; comparing the whole list also checks how many
    // there are.
    std::vector<float> effectsAt;
    float scale, seconds;
  };
  const Case cases[] = {{0, {540}, 3, 0.75f}, {1, {540}, 3, 0.8f},  {2, {540}, 2, 1},
                        {3, {540}, 2, 1},     {6, {540}, 3, 0.75f}, {5, {240, 840, 540}, 4, 0.75f}};
  for (const Case& c : cases) {
    const RefPtr<SkillUI> overlay(SkillUI::create(c.skill));
    // Pushed directly instead of through useSkill(), so each skill can be shown whatever plane the
    // hero flies.
    hud().pushUI(overlay.get(), nullptr);
    int frames = 0;
    for (; !overlay->isShown() && frames < kSecond; ++frames) step();
    step();
    std::vector<float> effects;
    for (const auto& child : overlay->getCenterPanel()->getChildren()) {
      if (const auto* effect = dynamic_cast<const ParticleSystem*>(child.get())) {
        effects.push_back(effect->getPosition().x);
        EXPECT_EQ(effect->getScaleX(), c.scale) << c.skill;
      }
    }
    EXPECT_EQ(effects, c.effectsAt) << c.skill;
    // Starts at 1 because the extra step above already used one frame of the shown time.
    for (frames = 1; !overlay->isEnded() && frames < 2 * kSecond; ++frames) step();
    // Allows one frame either way: 0.75 s is 45 frames, so 44 to 46 pass and 43 or 47 fail.
    EXPECT_NEAR(frames / 60.f, c.seconds, 1.5f / 60) << c.skill;
    step(kSecond);
    EXPECT_EQ(overlay->getParent(), nullptr) << c.skill;
  }
}

TEST_F(BattleOverlaysTest, AStoryTellsItsLinesSideBySideAndThenStartsTheBattle) {
  EXPECT_EQ(playTheStory(), (testsupport::Names{"leftPanel Commander Vey: Clear the sky over Aster, pilot.",
                                                "rightPanel Pilot: On my way.",
                                                "leftPanel Commander Vey: Pick up what they drop."}));
  step(kSettleFrames);
  EXPECT_EQ(onHud<PlotUI>(), nullptr);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(model().getState(), MODEL_RUNNING);
  EXPECT_GT(hud().getSkillCD(), 95) << "started again with the battle";

  // Endless runs tell the dialogue of level 0, whatever their level; a level without one shows
  // none, and a tap starts the battle.
  playAnew(MODE_ENDLESS, 37);
  EXPECT_EQ(playTheStory().size(), 3u);
  playAnew(MODE_CAMPAIGN, 1);
  // One empty entry means that the overlay did appear, had nobody talking and went away at the
  // first tap.
  EXPECT_EQ(playTheStory(), (testsupport::Names{""}));
  step(kSettleFrames);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
}

// Only two names exist, so speakers 7 and -1 are out of range; one entry lacks its text and one is
// empty. The two good lines between them must still come, in order.
TEST_F(BattleOverlaysTest, AStoryLineThatBreaksTheFilesRulesIsSkipped) {
  const auto line = [](const std::string& entries) { return "<array>" + entries + "</array>"; };
  replaceAsset("res/en/txt/Plot.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>npcname</key><array><string>Vey</string><string>Pilot</string></array>"
               "<key>plot_0</key><array>" +
                   line("<integer>7</integer><string>Nobody says this.</string>") +
                   line("<integer>0</integer><string>First.</string>") + line("<integer>1</integer>") +
                   line("<integer>-1</integer><string>Nor this.</string>") + line("") +
                   line("<integer>1</integer><string>Second.</string>") + "</array></dict></plist>");
  launchToStartPanel();
  playAnew(MODE_CAMPAIGN, 0);
  EXPECT_EQ(playTheStory(), (testsupport::Names{"leftPanel Vey: First.", "rightPanel Pilot: Second."}));
  // Skipping is not silent: an error that names the file must have been reported.
  EXPECT_TRUE(tookError("txt/Plot.plist"));
  step(kSettleFrames);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
}

}  // namespace
