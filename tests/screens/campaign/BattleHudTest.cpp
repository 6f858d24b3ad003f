/*
 * Plays battles and reads the HUD back through its nodes: box slots, skill cooldown, pause button,
 * boss bar and victory animation. A test sets saved data or battle state, restarts with playAnew
 * where the mode or a fresh start matters, advances frames with step, and compares the widgets
 * with the battle's state. Box data saved before playAnew is what the slots show at the start,
 * while a later change appears through runBoxAni. Screens opened over the HUD are looked up by
 * type with onHud, which gives null when that screen is not open.
 */
#include "battle/EnemyPlane.h"
#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/ui/LoadingBar.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/PauseUI.h"
#include "screens/campaign/SkillUI.h"
#include "screens/campaign/SucUI.h"

namespace {

using namespace orvo;
using namespace engine;
using States = std::vector<int>;

// The cooldown's 0.5 every 0.15 s, in frames: 100 % takes 30 s.
constexpr int kCooldownFrames = 30 * 60;

struct BattleHudTest : testsupport::BattleScreensTest {
  // Slots count from 0 but their nodes from 1: slot(0) is the node "Box1".
  static Node* slot(int i) { return descendantNamed(hud().getUIPanel(), format("Box%d", i + 1)); }
};

TEST_F(BattleHudTest, OnlyEndlessModeShowsTheBoxSlotsAndEachAsItIsSaved) {
  EXPECT_TRUE(hud().getBoxSlots().empty());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(slot(i)->isVisible()) << "campaign, slot " << i;
  playAnew(MODE_TUTORIAL, 9);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(slot(i)->isVisible()) << "tutorial, slot " << i;

  // Each entry is a state and a box kind; the kind picks the pictures, so the running box of kind
  // 2 expects wishBox(2) and boxLight(2), with the lock shown for the running state alone.
  db().getBox(0) = {SLOT_EMPTY, -1};
  db().getBox(1) = {SLOT_RUNNING, 2};
  db().getBox(2) = {SLOT_PLACED, 0};
  playAnew(MODE_ENDLESS, 0);
  ASSERT_EQ(hud().getBoxSlots().size(), 3u);
  struct Row {
    bool box;
    const char* picture;
    const char* light;
    bool lock;
  };
  const Row rows[] = {{false, "wishBox(0).png", "payUI(23).png", false},
                      {true, "wishBox(2).png", "boxLight(2).png", true},
                      {true, "wishBox(0).png", "boxLight(0).png", false}};
  for (int i = 0; i < 3; ++i) {
    const Node* box = descendantNamed(slot(i), "Box");
    EXPECT_TRUE(slot(i)->isVisible()) << i;
    EXPECT_EQ(box->isVisible(), rows[i].box) << i;
    // An empty slot hides its box, so the picture inside it is left unchecked.
    if (rows[i].box) {
      EXPECT_EQ(pictureOf(descendantNamed(box, "box")), rows[i].picture) << i;
    }
    EXPECT_EQ(pictureOf(descendantNamed(slot(i), "Light")), rows[i].light) << i;
    EXPECT_EQ(descendantNamed(slot(i), "Lock")->isVisible(), rows[i].lock) << i;
  }

  // A box won now flies from where it dropped into its slot, and the slot shows it then.
  db().getBox(0) = {SLOT_PLACED, 1};
  // The children are counted after this call for slot -1: had it launched a box, the count would
  // fall below that number once the box landed.
  hud().runBoxAni(-1, {540, 1200});
  const size_t children = hud().getChildren().size();
  hud().runBoxAni(0, {540, 1200});
  EXPECT_EQ(hud().getChildren().size(), children + 1);
  // The save already holds the box, but the slot stays empty while the box is in flight.
  EXPECT_FALSE(descendantNamed(slot(0), "Box")->isVisible());
  step(2 * kSecond);
  EXPECT_EQ(hud().getChildren().size(), children);
  EXPECT_TRUE(descendantNamed(slot(0), "Box")->isVisible());
  EXPECT_EQ(pictureOf(descendantNamed(slot(0), "Light")), "boxLight(1).png");
}

TEST_F(BattleHudTest, TheSkillIsReadyThirtySecondsAfterTheStartAndUsedOnceThen) {
  EXPECT_EQ(hud().getSkillCD(), 100);
  EXPECT_EQ(pictureOf(descendantNamed(hud().getUIPanel(), "skillBtn")), "skillIcon(0).png");
  int frames = 0;
  // Stops one tick short of ready: from 100 down to 0.5 is 199 ticks of 9 frames, 1791 in all,
  // which the tolerance of 10 around 1800 allows.
  for (; hud().getSkillCD() > 0.5f; ++frames) step();
  EXPECT_NEAR(frames, kCooldownFrames, 10);
  ASSERT_TRUE(game->tapWidget("skillBtn"));
  step(2);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << "not ready at 0.5";
  EXPECT_EQ(onHud<SkillUI>(), nullptr);
  // A tick takes 9 frames, so these 10 are sure to hold the last one, from 0.5 to 0.
  step(10);
  EXPECT_EQ(hud().getSkillCD(), 0);

  ASSERT_TRUE(game->tapWidget("skillBtn"));
  step(2);
  EXPECT_EQ(battle().getGameState(), GAME_SKILL);
  ASSERT_NE(onHud<SkillUI>(), nullptr);
  EXPECT_EQ(onHud<SkillUI>()->getSkillID(), hero().getID());
  EXPECT_TRUE(hero().isShield());
  EXPECT_EQ(hud().getSkillCD(), 100) << "the countdown starts again at once";
  step(2 * kSecond);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(onHud<SkillUI>(), nullptr);
  press("skillBtn");
  EXPECT_EQ(onHud<SkillUI>(), nullptr) << "cooling down again";
}

TEST_F(BattleHudTest, StartingTheCooldownAgainReplacesTheRunningOne) {
  step(60);
  // From 60 the countdown lasts 18 s, or 1080 frames: it must still be above zero after 1050 of
  // them and at zero after 1090.
  hud().startSkillCD(60);
  // One countdown: 120 ticks of 0.15 s. Two would halve it.
  step(18 * kSecond - 30);
  EXPECT_GT(hud().getSkillCD(), 0);
  step(40);
  EXPECT_EQ(hud().getSkillCD(), 0);
}

TEST_F(BattleHudTest, ThePauseButtonPausesOnlyWhatCanBePausedAndTheMenuResumesIt) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool pauses;
  };
  const Case cases[] = {
      {"playing", [] {}, true},
      {"a boss arrives", [] { arrivingBoss(); }, false},
      {"the skill plays", [] { battle().useSkill(); }, false},
      {"the hero is lost", [] { model().setState(MODEL_FAILED); }, false},
      {"the battle is won", [] { model().setState(MODEL_WON); }, false},
  };
  // Each case gets a fresh battle, because the one before may have left it paused, won or lost.
  for (const Case& c : cases) {
    playAnew(MODE_CAMPAIGN, 0);
    c.set();
    // Read after the case is set up, since that may itself change the state; a refused pause must
    // leave this value as it was.
    const int state = battle().getGameState();
    press("pauseBtn");
    EXPECT_EQ(onHud<PauseUI>() != nullptr, c.pauses) << c.what;
    EXPECT_EQ(battle().getGameState(), c.pauses ? GAME_PAUSED : state) << c.what;
  }

  // Paused, neither the battle nor the cooldown moves; continuing resumes both.
  playAnew(MODE_CAMPAIGN, 0);
  press("pauseBtn");
  const float cooldown = hud().getSkillCD();
  // The state hash stands for the whole battle, so an equal hash after ten seconds shows that no
  // battle step changed it.
  const int64_t hash = static_cast<int64_t>(battle().getStateHash());
  step(10 * kSecond);
  EXPECT_EQ(hud().getSkillCD(), cooldown);
  EXPECT_EQ(static_cast<int64_t>(battle().getStateHash()), hash);
  press("continueBtn");
  EXPECT_EQ(onHud<PauseUI>(), nullptr);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  step(kSecond);
  EXPECT_LT(hud().getSkillCD(), cooldown);
}

TEST_F(BattleHudTest, TheBossBarShowsItsBossAndClosesItsOwnBar) {
  hud().updateBossBar(false);  // no bar: nothing happens
  hud().updateBossBar(true);
  EnemyPlane* boss = arrivingBoss(800);
  Node* bar = hud().getBossBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getParent(), hud().getCenterPanel());
  EXPECT_EQ(bar->getName(), "BossBarNode");
  const Node* panel = bar->getChildByName("Panel");
  EXPECT_FALSE(panel->isVisible()) << "until the boss has arrived";
  EXPECT_EQ(textIn(panel, "lv"), "LV 1");
  EXPECT_EQ(textIn(panel, "name"), "Warden of Aster");
  auto* hp = descendantNamed<ui::LoadingBar>(panel, "LoadingBar");
  EXPECT_EQ(boss->getBloodBar(), hp);
  EXPECT_EQ(hp->getPercent(), 80);
  step(4 * kSecond);
  EXPECT_TRUE(panel->isVisible());

  // A new boss's bar comes while the old one closes: the old close removes only its own bar.
  hud().updateBossBar(false);
  arrivingBoss();
  Node* second = hud().getBossBar();
  EXPECT_NE(second, bar);
  step(kSecond);
  // By now the old bar has had its second to close, so a close that cleared whichever bar is
  // current would show here.
  EXPECT_EQ(hud().getBossBar(), second);
  EXPECT_EQ(second->getParent(), hud().getCenterPanel());
  hud().updateBossBar(false);
  step(kSecond);
  EXPECT_EQ(hud().getBossBar(), nullptr);
  EXPECT_EQ(hud().getCenterPanel()->getChildByName("BossBarNode"), nullptr);
}

TEST_F(BattleHudTest, TheVictoryAnimationLeadsToTheVictoryScreen) {
  battle().setGameState(GAME_VICTORY_ANIMATION);
  // The animation node is found by its tag, 1002; it is there as soon as the state is set, and
  // gone two seconds later, when the hero flies out.
  EXPECT_NE(hud().getCenterPanel()->getChildByTag(1002), nullptr);
  step(kSecond);
  EXPECT_EQ(battle().getGameState(), GAME_VICTORY_ANIMATION);
  step(kSecond);
  EXPECT_EQ(hud().getCenterPanel()->getChildByTag(1002), nullptr);
  EXPECT_EQ(hero().getState(), STATE_FLYING_OUT);
  ASSERT_TRUE(playUntil(GAME_VICTORY_SCREEN, 5 * kSecond));
  EXPECT_NE(onHud<SucUI>(), nullptr);
}

}  // namespace
