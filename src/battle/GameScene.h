#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/SessionScene.h"
#include "framework/RootScene.h"

namespace engine {
struct PhysicsContact;
}

namespace orvo {

class BattleHud;
class EnemyPlane;
class GameBackgroud;
class GameModel;
class RootNode;

enum GAME_STATE : int {
  GAME_CONSTRUCTED = -1,
  GAME_PLAYING = 0,
  GAME_PAUSED = 1,
  GAME_BOSS_ARRIVING = 3,
  GAME_HERO_FLYING_IN = 5,
  GAME_REVIVE_OFFER = 7,
  GAME_DEFEAT = 8,
  GAME_STORY = 9,
  GAME_BOSS_CHANGING = 10,
  GAME_VICTORY_SCREEN = 11,
  GAME_VICTORY_ANIMATION = 12,
  GAME_SKILL = 13,
  GAME_ENDLESS_OVER = 14,
  GAME_PROP_TIP = 16,
  GAME_REWARD_DIALOG = 17,
};

// What the battle scene's onCallback acts on.
enum GAME_CALLBACK_CODE : int {
  CALLBACK_BOSS_ARRIVED = 3,
  CALLBACK_STORY_DONE = 9,
  CALLBACK_BOSS_CHANGED = 10,
  CALLBACK_VICTORY_SHOWN = 12,
  CALLBACK_HUD_STARTED = 15,
  CALLBACK_PROP_TIP_CLOSED = 16,
  CALLBACK_TUTORIAL_VICTORY_SHOWN = 17,
};

// The scene of every battle: the scrolling background, the battle model of the session's mode
// and the HUD, driven by a fixed step of 0.01666 s with one manual step of the physics world,
// whose contacts carry the combat (GameScene_Contacts.cpp). It reaches its HUD and its other
// screens only through BattleHud and the ScreenFactory (BattleScreens.h).
//
// Three things differ from a literal reading, on purpose: a scene without a model (an unknown
// mode, or a model that failed to set up) goes back to the main menu; codes 3 and 10 and
// useSkillEnd act only in the state they end, so that a hero destroyed meanwhile stays down;
// and two entities meet once per step however many pieces of their outlines touch.
class GameScene : public RootScene, public SessionScene {
 public:
  static constexpr float kStep = 0.01666f;

  ~GameScene() override;
  // With physics: the world and its contact rules.
  virtual bool onInit(bool physics);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // The fixed step; `dt` is the time since the previous call.
  void onUpdate(float dt) override;
  // The battle's part of the fixed step, in the states that step it: the model's step, then one
  // step of the world with its contacts.
  void stepBattle();
  void onRelease() override;
  void onCallback(int code, int argument) override;

  virtual BattleHud* get_GameUI() const { return _gameUI; }
  virtual void set_GameUI(BattleHud* hud) { _gameUI = hud; }
  virtual GameBackgroud* getGameBG() const { return _background; }
  virtual void setGameBG(GameBackgroud* background) { _background = background; }
  virtual GameModel* get_GameModel() const { return _model; }
  virtual void set_GameModel(GameModel* model) { _model = model; }

  int getGameState() const { return _gameState; }
  // Stores the state, then opens what it shows.
  void setGameState(int state);
  void pauseGame() override;
  void resumeGame() override;
  bool canPause() const;
  bool isGaming() const { return _gameState == GAME_PLAYING; }
  bool isUseKill() const { return _gameState == GAME_SKILL; }
  void useSkill();
  void useSkillEnd();
  void addScore(int n);
  void runBoxAni(int slot, const engine::Vec2& from);
  void initBossInfo(EnemyPlane* boss);
  void updateBossBar(bool show);
  // 200 while a boss lives, unless a sprint asks for 10000.
  void changeGBGSpeed(int speed);
  bool speedUpCallback(float, float) { return true; }

  // The contact rules of the battle's world.
  bool onContactBegin(const engine::PhysicsContact& contact);
  bool onContactPreSolve(const engine::PhysicsContact& contact);
  void onContactPostSolve(const engine::PhysicsContact&) {}
  void onContactSeparate(const engine::PhysicsContact& contact);

  // The battle state hash after the last step (BattleHash.h); 0 before the first.
  uint64_t getStateHash() const { return _stateHash; }
  // Battle steps made so far.
  int64_t getStepCount() const { return _stepCount; }

 private:
  void makeModel();
  void openHud();
  // Makes a screen of the battle and pushes it on the HUD (on the scene when there is none).
  RootUI* openScreen(RootUI* screen, const UICallback& callback = nullptr);
  RootUI* openScreen(int kind, int argument = 0);
  // Leaves a battle that cannot be played.
  void leaveBattle();
  bool stepsModel() const;
  EnemyPlane* liveBoss() const;

  BattleHud* _gameUI = nullptr;
  GameBackgroud* _background = nullptr;
  GameModel* _model = nullptr;
  int _gameState = GAME_CONSTRUCTED;
  // Time not yet consumed by fixed steps.
  float _stepTime = 0;
  uint64_t _stateHash = 0;
  int64_t _stepCount = 0;
  // The pairs of entities whose rules this world step has applied: an outline cut into several
  // pieces touches with each, but meets once.
  std::vector<std::pair<const RootNode*, const RootNode*>> _metThisStep;
};

}  // namespace orvo
