/*
 * Runs whole battles frame by frame and checks that the game state, the model, the hero and the
 * HUD change together. The fixture's constructor plays until a battle is running, so a test body
 * starts there unless it starts another scene itself. Screens are stubs that count how often each
 * kind is opened, which lets a test see what a state opened without playing the screen. Events are
 * caused in two ways: by acting on the battle and letting frames pass, or by setting a state or
 * sending a callback directly. Tests of the second kind often check that a late event changes
 * nothing.
 */
#include <cmath>
#include <map>

#include "battle/BattleHash.h"
#include "battle/BattleScreens.h"
#include "battle/EnemyPlane.h"
#include "battle/GameBackgroud.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "screens/campaign/GameUI.h"
#include "support/BattleTest.h"
#include "support/StubScreen.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::ScriptedEntity;
using States = std::vector<int>;

class GameSceneTest : public testsupport::BattleTest {
 protected:
  static constexpr int kSecond = 60;

  // Members are built before this body runs, so the stubs object already exists when the first
  // battle is played.
  GameSceneTest() { playUntilRunning(); }

  // Casting to a reference throws std::bad_cast if the HUD has another type, so a test cannot go
  // on with the wrong object.
  static GameUI& hud() { return dynamic_cast<GameUI&>(*battle().get_GameUI()); }
  // A new game's start-up registers the real screens again.
  void restart() {
    startOver(SCENE_BATTLE);
    // This has to stand between the two calls: before startOver it would be undone, and after
    // playUntilRunning the frames would already have run with the real screens.
    stubs.registerAll();
    playUntilRunning();
  }
  int opened(int kind) const { return stubs.opened(kind); }

  testsupport::StubScreens stubs;
};

TEST_F(GameSceneTest, AtMostOneStepIsMadePerCallAndWhatIsLeftCarriesOver) {
  // A scene of its own, updated by hand, so the only time it receives is the dt of the table.
  auto* scene = engine::create<GameScene>();
  ASSERT_TRUE(scene->onInit(true));
  struct Call {
    float dt;
    int64_t steps;
  };
  // 0.010 + 0.010 leaves 0.00334; a stall of 0.1 s is made up one step per call.
  const Call calls[] = {{0.010f, 0}, {0.010f, 1}, {0.100f, 2}, {0, 3}, {0, 4},
                        {0, 5},      {0, 6},      {0, 7},      {0, 7}};
  // With a step of 1/60 s, the third call holds 0.1033 s and makes one step, leaving 0.0867 s. The
  // calls with dt 0 then use that up: steps 3 to 7 leave 0.0033 s, too little for an eighth, so
  // the last row repeats 7.
  for (const Call& call : calls) {
    scene->onUpdate(call.dt);
    EXPECT_EQ(scene->getStepCount(), call.steps) << call.dt;
  }
}

TEST_F(GameSceneTest, TheModelStepsOnlyInItsStatesAndThePhysicsWithIt) {
  struct Case {
    int state;
    bool steps;
  };
  const Case cases[] = {
      {GAME_PLAYING, true},         {GAME_BOSS_ARRIVING, true},    {GAME_BOSS_CHANGING, true},
      {GAME_SKILL, true},           {GAME_PAUSED, false},          {GAME_HERO_FLYING_IN, false},
      {GAME_REVIVE_OFFER, false},   {GAME_DEFEAT, false},          {GAME_STORY, false},
      {GAME_VICTORY_SCREEN, false}, {GAME_ENDLESS_OVER, false},    {GAME_PROP_TIP, false},
      {GAME_REWARD_DIALOG, false},  {GAME_VICTORY_ANIMATION, true}};
  // The enemy loses 1 HP in every step in which contacts are processed.
  ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, {100, 1500}, 30);
  // This member of the other group stands on the enemy's spot with attack 1. Its contact is what
  // costs the enemy 1 HP per processed step.
  scripted(CLASS_WINGMAN, GROUP_HERO, {100, 1500}, 30)->setAtk(1);
  // HP far above the number of cases keeps the enemy alive throughout, so a missing hit cannot be
  // explained by its death.
  enemy->setHpAll(1000000);
  enemy->setHp(1000000);
  for (const Case& c : cases) {
    battle().setGameState(c.state);
    // Both counters run on from case to case, so each case compares them with their values just
    // before its own step.
    const int steps = enemy->steps;
    const int64_t hp = enemy->getHp();
    step();
    EXPECT_EQ(enemy->steps - steps, c.steps ? 1 : 0) << c.state;
    EXPECT_EQ(hp - enemy->getHp(), c.steps ? 1 : 0) << c.state << ": contacts go with the model";
  }
}

TEST_F(GameSceneTest, EachStateOpensItsScreenOnTheHud) {
  struct Case {
    int state, kind;
  };
  const Case cases[] = {{GAME_REVIVE_OFFER, SCREEN_REVIVE}, {GAME_DEFEAT, SCREEN_DEFEAT},
                        {GAME_STORY, SCREEN_STORY},         {GAME_VICTORY_SCREEN, SCREEN_VICTORY},
                        {GAME_SKILL, SCREEN_SKILL},         {GAME_ENDLESS_OVER, SCREEN_ENDLESS_RESULT}};
  for (const Case& c : cases) {
    // Counted anew for each case, so the check does not depend on whether earlier screens are
    // still attached.
    const size_t children = hud().getChildren().size();
    battle().setGameState(c.state);
    // The stub's count covers the whole test, so 1 is right only because each screen kind appears
    // in a single row of the table.
    EXPECT_EQ(opened(c.kind), 1) << c.state;
    EXPECT_EQ(hud().getChildren().size(), children + 1) << c.state;
  }
  EXPECT_EQ(stubs.lastArgument(), hero().getID()) << "the skill overlay is given the hero's id";
  // The order matters here: the start of the battle, then the defeat row, then the endless row.
  // The revive offer, story, victory screen and skill rows report nothing.
  EXPECT_EQ(javaCalls("jniStatsLevelState"),
            (testsupport::Names{"9,1", "0,1", "1,1"}));  // started, lost, run over
}

TEST_F(GameSceneTest, TheGameStatesFollowTheBattle) {
  struct Case {
    const char* what;
    std::function<void()> act;
    int frames;
    // The list starts with the state that the act leaves behind. A boss's arrival has changed it
    // already, while the other acts still leave GAME_PLAYING and the change follows in a later
    // frame.
    States states;
  };
  const Case cases[] = {
      {"a boss arrives", [] { arrivingBoss(); }, 4 * kSecond, {GAME_BOSS_ARRIVING, GAME_PLAYING}},
      {"the last wave is cleared",
       [] { model().gotoSuc(); },
       8 * kSecond,
       {GAME_PLAYING, GAME_VICTORY_ANIMATION, GAME_VICTORY_SCREEN}},
      {"the hero is lost without gems",
       [] {
         withGems(0);
         killHero();
       },
       3 * kSecond,
       {GAME_PLAYING, GAME_DEFEAT}},
      {"the hero is lost with gems",
       [] {
         withGems(10);
         killHero();
       },
       3 * kSecond,
       {GAME_PLAYING, GAME_REVIVE_OFFER}},
  };
  for (const Case& c : cases) {
    // Each row needs a fresh battle, as the defeat, victory or offer of one row would otherwise be
    // the starting state of the next.
    restart();
    c.act();
    EXPECT_EQ(statesOver(c.frames), c.states) << c.what;
  }
}

TEST_F(GameSceneTest, TheBattleStartsWhenTheHudsStartAnimationIsOver) {
  scenes().onReplaceScene(SCENE_BATTLE, TRANSITION_FADE);
  EXPECT_EQ(battle().getGameState(), GAME_CONSTRUCTED);
  // Looked at in the frame it starts in.
  States states{GAME_CONSTRUCTED};
  // The limit of 300 frames makes a battle that never starts fail the comparison below instead of
  // looping for ever. Only changes are added, so a state lasting many frames appears once.
  for (int i = 0; i < 5 * kSecond && states.back() != GAME_PLAYING; ++i) {
    step();
    if (battle().getGameState() != states.back()) states.push_back(battle().getGameState());
  }
  EXPECT_EQ(states, (States{GAME_CONSTRUCTED, GAME_HERO_FLYING_IN, GAME_PLAYING}));
  EXPECT_EQ(model().getState(), MODEL_RUNNING);
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  EXPECT_EQ(hero().getBloodBar(), hud().getBloodBar());
  EXPECT_EQ(hud().getSkillCD(), 100);
}

TEST_F(GameSceneTest, ABossArrivesHoldingTheHeroAndChangesPhase) {
  EnemyPlane* boss = arrivingBoss();
  EXPECT_EQ(hero().getState(), STATE_HELD);
  EXPECT_EQ(battle().getGameBG()->getV(), 200);
  EXPECT_FALSE(battle().canPause());
  // 185 steps, a little more than the 3 s of the warning.
  step(3 * kSecond + 5);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  // A sprint's end does not bring the normal speed back while the boss lives.
  battle().changeGBGSpeed(1000);
  EXPECT_EQ(battle().getGameBG()->getV(), 200);
  // The speed 1000 was refused while the boss lives, but 10000 is taken.
  battle().changeGBGSpeed(10000);
  EXPECT_EQ(battle().getGameBG()->getV(), 10000);
  model().onBossChange();
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << "a boss without a skeleton changes at once";
  EXPECT_EQ(hero().getState(), STATE_ACTIVE);
  EXPECT_EQ(model().getProps().size(), 3u) << "a shield, a supply and a super power-up";
  boss->setState(STATE_DESTROYED);
  // The boss is already destroyed when the bar is updated, and this update is what brings the
  // background back to 1000.
  battle().updateBossBar(false);
  EXPECT_EQ(battle().getGameBG()->getV(), 1000);
}

// The hero can die while the model still steps in states 3, 10 and 13: what ends those states
// must not bring the battle, or the hero, back.
TEST_F(GameSceneTest, AHeroLostDuringTheBossWarningOrTheSkillStaysLost) {
  // Without gems a loss leads straight to GAME_DEFEAT, with no revive offer in between.
  withGems(0);
  arrivingBoss();
  killHero();
  // The 4 s outlast the warning, so its end falls inside the recorded time. GAME_PLAYING is absent
  // from the list: the end of the warning did not resume the battle.
  EXPECT_EQ(statesOver(4 * kSecond), (States{GAME_BOSS_ARRIVING, GAME_DEFEAT}));
  EXPECT_EQ(hero().getState(), STATE_DESTROYED);
  EXPECT_FALSE(hero().isVisible());
  battle().onCallback(CALLBACK_BOSS_CHANGED, 0);
  EXPECT_EQ(battle().getGameState(), GAME_DEFEAT);
  EXPECT_EQ(hero().getState(), STATE_DESTROYED);

  restart();
  withGems(0);
  battle().useSkill();
  // Its 3 s shield may run out while the overlay still plays.
  hero().setHp(0);
  // Setting HP and state directly gets past the shield, which would turn a hit away.
  hero().setState(STATE_DESTROYED);
  EXPECT_EQ(statesOver(3 * kSecond), (States{GAME_SKILL, GAME_DEFEAT}));
  // The overlay's end arrives after the defeat and must not bring GAME_PLAYING back.
  battle().useSkillEnd();
  EXPECT_EQ(battle().getGameState(), GAME_DEFEAT);

  // Destroyed in the step in which the boss asks for its change: the change keeps it down.
  restart();
  arrivingBoss();
  // Lets the warning end first, so that the loss and the change below meet an ordinary running
  // battle.
  step(3 * kSecond + 5);
  killHero();
  // No step is played between the loss and this call, so both fall into the same step.
  model().onBossChange();
  EXPECT_EQ(hero().getState(), STATE_DESTROYED);
}

TEST_F(GameSceneTest, ARevivedHeroFliesInShieldedAndASecondLossEndsTheBattle) {
  withGems(10);
  killHero();
  step(3 * kSecond);
  ASSERT_EQ(battle().getGameState(), GAME_REVIVE_OFFER);
  GameManager::getInstance()->setReviveNum(1);  // as the revive screen counts it
  // Full HP returns within this call, but the game state stays at GAME_REVIVE_OFFER until the hero
  // has flown in.
  model().revivePlane();
  EXPECT_EQ(hero().getHp(), hero().getHpAll());
  EXPECT_EQ(statesOver(2 * kSecond), (States{GAME_REVIVE_OFFER, GAME_PLAYING}));
  EXPECT_EQ(model().getState(), MODEL_RUNNING);
  EXPECT_TRUE(hero().isShield());
  step(6 * kSecond);
  killHero();
  EXPECT_EQ(statesOver(3 * kSecond), (States{GAME_PLAYING, GAME_DEFEAT}));
}

TEST_F(GameSceneTest, PauseAndTheSkillComeBackToPlaying) {
  battle().pauseGame();
  EXPECT_EQ(battle().getGameState(), GAME_PAUSED);
  battle().resumeGame();
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  battle().useSkill();
  EXPECT_EQ(battle().getGameState(), GAME_SKILL);
  EXPECT_EQ(opened(SCREEN_SKILL), 1);
  EXPECT_TRUE(hero().isShield());
  ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, {540, 1500});
  // Large enough to survive the bomb: an attack of 100 would take 30000 and leave 970000, so the
  // exact damage can be read.
  enemy->setHpAll(1000000);
  enemy->setHp(1000000);
  battle().useSkillEnd();
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(enemy->getHp(), 1000000 - hero().getAtk() * 300) << "the bomb hits what is on the screen";
}

TEST_F(GameSceneTest, TheCallbackCodesActAsTheyShould) {
  // The prop tip's close resumes the battle and restarts the cooldown at 60 %.
  battle().setGameState(GAME_PROP_TIP);
  battle().onCallback(CALLBACK_PROP_TIP_CLOSED, 0);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hud().getSkillCD(), 60);
  // The fly-out itself leaves the victory animation's state alone.
  battle().setGameState(GAME_VICTORY_ANIMATION);
  battle().onCallback(CALLBACK_VICTORY_SHOWN, 0);
  // Ten frames are played because a wrong change of state might come only with a later update.
  step(10);
  EXPECT_EQ(battle().getGameState(), GAME_VICTORY_ANIMATION);
  EXPECT_EQ(hero().getState(), STATE_FLYING_OUT);
  // Codes 3 and 10 act only in the state they end; an unknown code is ignored.
  for (int code : {int{CALLBACK_BOSS_ARRIVED}, int{CALLBACK_BOSS_CHANGED}, 42}) {
    // GAME_VICTORY_ANIMATION is not a state that either code ends, so it has to stay. The int{} in
    // the list gives the enumerators the same type as 42, which a braced list in a loop needs.
    battle().onCallback(code, 0);
    EXPECT_EQ(battle().getGameState(), GAME_VICTORY_ANIMATION) << code;
  }
}

TEST_F(GameSceneTest, TheTutorialBattleStartsWithoutTheCooldown) {
  // Set before the switch, because the battle is built for the mode that is current at that
  // moment.
  GameManager::getInstance()->setGameInfo(MODE_TUTORIAL, 9);
  switchTo(SCENE_BATTLE);
  playUntilRunning();
  EXPECT_EQ(hud().getSkillCD(), 0);
}

TEST_F(GameSceneTest, ThePauseButtonOnlyPausesARunningBattle) {
  struct Case {
    int gameState, modelState;
    bool canPause;
  };
  // Pausing needs both GAME_PLAYING and MODEL_RUNNING. Each other row breaks one of the two and
  // keeps the other.
  const Case cases[] = {{GAME_PLAYING, MODEL_RUNNING, true},
                        {GAME_PLAYING, MODEL_FAILED, false},
                        {GAME_PLAYING, MODEL_WON, false},
                        {GAME_BOSS_ARRIVING, MODEL_RUNNING, false},
                        {GAME_SKILL, MODEL_RUNNING, false}};
  for (const Case& c : cases) {
    battle().setGameState(c.gameState);
    model().setState(c.modelState);
    EXPECT_EQ(battle().canPause(), c.canPause) << c.gameState << " " << c.modelState;
  }
}

TEST_F(GameSceneTest, ABattleWithoutAModelGoesBackToTheMainMenu) {
  GameManager::getInstance()->setGameMode(MODE_NONE);
  switchTo(SCENE_BATTLE);
  step(kSwitchFrames);
  EXPECT_TRUE(tookError("cannot be played"));
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  // The manager must not go on pointing to a battle scene that has been replaced.
  EXPECT_EQ(GameManager::getInstance()->getGameScene(), nullptr);
}

TEST_F(GameSceneTest, TheStateHashRepeatsWithTheRunAndTellsTheSmallestDifference) {
  // Each run starts a new game, so nothing but dragX can differ between two of them.
  const auto run = [this](float dragX) {
    startOver(SCENE_BATTLE);
    playUntilRunning();
    scripted(CLASS_ENEMY, GROUP_ENEMY, {300, 1500}, 30)->setHpAll(100);
    Director::getInstance().postTouch(TouchPhase::Began, {500, 500});
    std::vector<uint64_t> hashes;
    for (int i = 0; i < 60; ++i) {
      Director::getInstance().postTouch(TouchPhase::Moved, {500 + dragX * static_cast<float>(i), 500});
      step();
      // One hash per step, so a difference shows the step in which two runs part.
      hashes.push_back(battle().getStateHash());
    }
    return hashes;
  };
  const std::vector<uint64_t> first = run(3);
  EXPECT_EQ(run(3), first);
  // After 59 moves the finger is at x 677 in one run and about 677.006 in the other, and the hash
  // has to tell these apart.
  EXPECT_NE(run(3.0001f).back(), first.back());

  ScriptedEntity* enemy = scripted(CLASS_ENEMY, GROUP_ENEMY, {300, 1500});
  const uint64_t before = battleStateHash(battle());
  // The next float after 300 is only about 0.00003 away. No step is played in between, so this is
  // the only difference between the two hashes.
  enemy->setPositionX(std::nextafter(300.f, 301.f));
  EXPECT_NE(battleStateHash(battle()), before);
}

}  // namespace
