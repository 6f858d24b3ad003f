/*
 * Runs the battle scene: it builds the model for the game mode, layers background, model and HUD,
 * and advances them in fixed steps of kStep. _gameState decides whether the model and the physics
 * world move. The model, the HUD and the screens drive it through setGameState and onCallback.
 * Entering makes the model, the end of the transition opens the HUD and flies the hero in, and a
 * later callback starts the waves.
 */
#include "battle/GameScene.h"

#include "battle/BattleHash.h"
#include "battle/BattleHud.h"
#include "battle/BattleScreens.h"
#include "battle/EndlessGameModel.h"
#include "battle/EnemyPlane.h"
#include "battle/GameBackgroud.h"
#include "battle/GuideGameModel.h"
#include "battle/HeroPlane.h"
#include "battle/LevelGameModel.h"
#include "core/app/AdsManager.h"
#include "core/app/StatsManager.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/SceneManager.h"
#include "framework/dialogs/DialogUI.h"
#include "framework/dialogs/GamePropInfo.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kModelZ = 2;
constexpr int kHudZ = 11;
constexpr int kBossSpeed = 200;
constexpr int kNormalSpeed = 1000;
constexpr int kSprintSpeed = 10000;
constexpr float kSkillShield = 3;
constexpr float kFullCooldown = 100;
constexpr float kCooldownAfterTip = 60;

void statsLevel(int event) {
  StatsManager::getInstance()->statsLevelState(event, GameManager::getInstance()->getLevel());
}

}  // namespace

GameScene::~GameScene() = default;

bool GameScene::onInit(bool physics) {
  setIsPhysics(physics);
  // Room for 256 entries is set aside once, so that ordinary steps need not grow the container
  // while contacts are being reported.
  _metThisStep.reserve(256);
  if (!physics) return true;
  if (!initWithPhysics()) return false;
  // The world never steps by itself: the fixed step below steps it.
  getPhysicsWorld()->setContactListener({
      [this](const PhysicsContact& contact) { return onContactBegin(contact); },
      [this](const PhysicsContact& contact) { return onContactPreSolve(contact); },
      [this](const PhysicsContact& contact) { onContactPostSolve(contact); },
      [this](const PhysicsContact& contact) { onContactSeparate(contact); },
  });
  return true;
}

void GameScene::onEnter() {
  RootScene::onEnter();
  _background = engine::create<GameBackgroud>();
  GameManager* session = GameManager::getInstance();
  // Registered before the model is made, so the model's code can already find this scene through
  // the session.
  session->setGameScene(this);
  makeModel();
  int map = 0;
  switch (session->getGameMode()) {
    case MODE_TUTORIAL:
      map = 1;
      break;
    case MODE_ENDLESS:
      // Ten levels share a map: level 37 gives 37 / 10 = 3 in a campaign, while an endless run
      // with a common level of 37 picks one of the maps 0 to 3.
      map = Random::getInstance().range(0, UserDefaultDB::getInstance()->getCurCommonLevel() / 10);
      break;
    case MODE_CAMPAIGN:
      map = session->getLevel() / 10;
      break;
    default:
      break;
  }
  statsLevel(LEVEL_EVENT_STARTED);
  if (_background) {
    _background->initBG(map);
    addChild(_background, kBackgroundZ);
  }
  if (_model) addChild(_model, kModelZ);
  session->setGameModel(_model);
  _gameState = GAME_CONSTRUCTED;
  // A mode unknown to makeModel has no model. The session then holds a null one, and the scene
  // turns back to the main menu without starting the music.
  if (!_model) return leaveBattle();
  _model->setbgMusic(MUSIC_BATTLE);
  SoundManager::getInstance()->playMusic(_model->getbgMusic(), true);
}

void GameScene::makeModel() {
  switch (GameManager::getInstance()->getGameMode()) {
    case MODE_TUTORIAL:
      _model = GameModel::create<GuideGameModel>(0);
      break;
    case MODE_ENDLESS:
      _model = GameModel::create<EndlessGameModel>(0);
      break;
    case MODE_CAMPAIGN:
      _model = GameModel::create<LevelGameModel>(0);
      break;
    default:
      _model = nullptr;
      break;
  }
}

void GameScene::leaveBattle() {
  logError("the battle of game mode %d cannot be played: back to the main menu",
           GameManager::getInstance()->getGameMode());
  SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
}

void GameScene::onEnterTransitionDidFinish() {
  RootScene::onEnterTransitionDidFinish();
  if (!_model) return;
  // The HUD comes before the hero's entry because the hero is given the HUD's blood bar.
  openHud();
  if (HeroPlane* hero = _model->getHeroPlane(); hero && _gameUI) hero->setBloodBar(_gameUI->getBloodBar());
  // stepsModel does not list this state, so the waves and the physics wait until a callback puts
  // the battle into play.
  _gameState = GAME_HERO_FLYING_IN;
  _model->enterPlane(act::call([] {}));
  AdsManager::getInstance()->showBannerAds();
}

void GameScene::openHud() {
  RootUI* screen = ScreenFactory::create(SCREEN_BATTLE_HUD);
  // A screen of another type leaves _gameUI null, and the battle goes on without a HUD: the other
  // methods test for it.
  _gameUI = dynamic_cast<BattleHud*>(screen);
  if (!_gameUI) {
    if (screen) logError("the battle's HUD is no BattleHud");
    return;
  }
  addChild(_gameUI, kHudZ);
  _gameUI->setGameScene(this);
}

void GameScene::onExit() {
  RootScene::onExit();
  // The next scene may have entered already, and registered its own.
  GameManager* session = GameManager::getInstance();
  if (session->getGameScene() == this) session->setGameScene(nullptr);
  if (_model && session->getGameModel() == _model) session->setGameModel(nullptr);
}

void GameScene::onRelease() {
  if (_model) _model->onRelease();
}

// In states not listed, such as pause, the revive offer and defeat, the model and the physics
// stand still, although the scene's own update goes on.
bool GameScene::stepsModel() const {
  switch (_gameState) {
    case GAME_PLAYING:
    case GAME_BOSS_ARRIVING:
    case GAME_BOSS_CHANGING:
    case GAME_VICTORY_ANIMATION:
    case GAME_SKILL:
      return true;
    default:
      return false;
  }
}

void GameScene::onUpdate(float dt) {
  // Time left over is kept. If kStep were 0.02, a call with 0.05 would run one step and leave
  // 0.03, so the next call would step again however short its frame.
  _stepTime += dt;
  if (_stepTime < kStep) return;
  // One step at most: after a long frame the battle catches up one step per call.
  _stepTime -= kStep;
  RootScene::onUpdate(kStep);
  if (stepsModel()) stepBattle();
  if (_gameState != GAME_PAUSED && _background) _background->onUpdate(kStep);
  // Steps are counted in every state, paused ones included, and the hash is taken after the step's
  // changes are in.
  ++_stepCount;
  if (_model) _stateHash = battleStateHash(*this);
}

void GameScene::stepBattle() {
  if (!_model) return;
  // The model moves first, so that the physics step works on this step's positions. The list of
  // contacts is emptied just before the world begins to report new ones.
  _model->onUpdate(kStep);
  if (PhysicsWorld* world = getPhysicsWorld()) {
    _metThisStep.clear();
    world->step(kStep);
  }
}

// Screens are stacked on the HUD if there is one, otherwise on the scene itself. A null screen
// opens nothing and is returned as null.
RootUI* GameScene::openScreen(RootUI* screen, const UICallback& callback) {
  if (!screen) return nullptr;
  if (_gameUI) {
    _gameUI->pushUI(screen, callback);
  } else {
    pushUI(screen, callback);
  }
  return screen;
}

RootUI* GameScene::openScreen(int kind, int argument) {
  return openScreen(ScreenFactory::create(kind, argument));
}

void GameScene::setGameState(int state) {
  // Stored before anything is opened or called, so a callback that arrives during the switch sees
  // the new state and its own change is not overwritten. States without a case, such as
  // GAME_PLAYING, change only this value.
  _gameState = state;
  switch (state) {
    case GAME_REVIVE_OFFER:
      openScreen(SCREEN_REVIVE);
      break;
    case GAME_DEFEAT:
      statsLevel(LEVEL_EVENT_LOST);
      openScreen(SCREEN_DEFEAT);
      break;
    case GAME_STORY:
      openScreen(SCREEN_STORY);
      break;
    case GAME_BOSS_CHANGING:
      if (EnemyPlane* boss = _model ? _model->getBoss() : nullptr)
        boss->changeTow([this](int code, int argument) { onCallback(code, argument); });
      break;
    case GAME_VICTORY_SCREEN:
      openScreen(SCREEN_VICTORY);
      break;
    case GAME_VICTORY_ANIMATION:
      statsLevel(LEVEL_EVENT_WON);
      if (_gameUI) _gameUI->onSucAni();
      break;
    case GAME_SKILL: {
      const HeroPlane* hero = _model ? _model->getHeroPlane() : nullptr;
      // Without a hero the skill screen is opened for id 0.
      openScreen(SCREEN_SKILL, hero ? hero->getID() : 0);
      break;
    }
    case GAME_ENDLESS_OVER:
      // The end of an endless run is reported with the same event as a won level.
      statsLevel(LEVEL_EVENT_WON);
      openScreen(SCREEN_ENDLESS_RESULT);
      break;
    case GAME_PROP_TIP:
      openScreen(GamePropInfo::create(), [this](int code, int argument) { onCallback(code, argument); });
      break;
    case GAME_REWARD_DIALOG:
      if (DialogUI* dialog = DialogUI::create()) {
        dialog->initDialogInfo(GameManager::getInstance()->getDrops());
        openScreen(dialog);
      }
      break;
    default:
      break;
  }
}

void GameScene::onCallback(int code, int) {
  switch (code) {
    case CALLBACK_BOSS_ARRIVED:
      // The report comes seconds after the warning began. If the hero was lost meanwhile, the
      // state has moved on and must not return to playing beneath the revive or defeat screen.
      if (_gameState != GAME_BOSS_ARRIVING) return;
      setGameState(GAME_PLAYING);
      if (_gameUI) _gameUI->updateBossBar(true);
      break;
    case CALLBACK_STORY_DONE:
    // The end of the story and the HUD's opening lead to the same start; the tutorial alone gets
    // no skill cooldown.
    case CALLBACK_HUD_STARTED:
      setGameState(GAME_PLAYING);
      if (_model) _model->startGame();
      if (_gameUI && GameManager::getInstance()->getGameMode() != MODE_TUTORIAL)
        _gameUI->startSkillCD(kFullCooldown);
      break;
    case CALLBACK_BOSS_CHANGED:
      if (_gameState != GAME_BOSS_CHANGING) return;
      setGameState(GAME_PLAYING);
      // onBossChange paused the hero, and this is where it is released.
      if (_model) _model->resumeHeroPlane();
      break;
    case CALLBACK_VICTORY_SHOWN:
    case CALLBACK_TUTORIAL_VICTORY_SHOWN: {
      const int next = code == CALLBACK_VICTORY_SHOWN ? GAME_VICTORY_SCREEN : GAME_REWARD_DIALOG;
      // The state changes only after the hero has flown out, so the victory screen or reward
      // dialog opens behind its exit.
      if (_model) _model->exitPlane(act::call([this, next] { setGameState(next); }));
      break;
    }
    case CALLBACK_PROP_TIP_CLOSED:
      if (_model) _model->resume();
      if (_background) _background->resume();
      if (_gameUI) _gameUI->resumeSkillCD();
      // The cooldown is resumed above and then started anew at 60, so the tip ends with a shorter
      // value than the 100 given at the start.
      setGameState(GAME_PLAYING);
      if (_gameUI) _gameUI->startSkillCD(kCooldownAfterTip);
      break;
    default:
      break;
  }
}

void GameScene::pauseGame() {
  // Assigned directly, since pausing opens no screen here. The model, background and skill
  // cooldown are stopped one by one, and resumeGame must release the same three.
  _gameState = GAME_PAUSED;
  if (_model) _model->pause();
  if (_background) _background->pause();
  if (_gameUI) _gameUI->pauseSkillCD();
}

void GameScene::resumeGame() {
  if (_model) _model->resume();
  if (_background) _background->resume();
  if (_gameUI) _gameUI->resumeSkillCD();
  _gameState = GAME_PLAYING;
}

bool GameScene::canPause() const {
  // After a win or a loss the scene still says playing for the 2 or 3 seconds of the model's
  // delay. The model's own state rules out a pause in that time.
  return _gameState == GAME_PLAYING && _model && _model->getState() == MODEL_RUNNING;
}

// This opens the skill screen and shields the hero; the damage itself waits for useSkillEnd.
void GameScene::useSkill() {
  setGameState(GAME_SKILL);
  if (HeroPlane* hero = _model ? _model->getHeroPlane() : nullptr) hero->shield(kSkillShield);
}

void GameScene::useSkillEnd() {
  // A hero destroyed during the skill has moved the battle on to the revive offer or defeat.
  if (_gameState != GAME_SKILL) return;
  // Set before the model's skill runs, so that a state the skill's damage brings about is not
  // overwritten.
  _gameState = GAME_PLAYING;
  if (_model) _model->useSkill();
}

void GameScene::addScore(int n) {
  GameManager* session = GameManager::getInstance();
  session->addScore(n);
  if (_gameUI) _gameUI->updateScore(session->getScore());
}

void GameScene::runBoxAni(int slot, const Vec2& from) {
  if (_gameUI) _gameUI->runBoxAni(slot, from);
}

void GameScene::initBossInfo(EnemyPlane* boss) {
  if (_model) _model->initBossInfo(boss);
  if (_gameUI) _gameUI->initBossBar(boss);
  if (_background) _background->setV(kBossSpeed);
  // This has to be in place before the model's 3-second warning ends, because onCallback ignores
  // the arrival in any other state.
  _gameState = GAME_BOSS_ARRIVING;
}

EnemyPlane* GameScene::liveBoss() const {
  EnemyPlane* boss = _model ? _model->getBoss() : nullptr;
  // A destroyed boss may still be registered with the model, so it is treated as none.
  return boss && !boss->isDestory() ? boss : nullptr;
}

void GameScene::updateBossBar(bool show) {
  if (_gameUI) _gameUI->updateBossBar(show);
  // Hiding the bar while a boss lives keeps the background at 200; otherwise it returns to 1000.
  // Showing the bar leaves the speed alone.
  if (!show && _background) _background->setV(liveBoss() ? kBossSpeed : kNormalSpeed);
}

void GameScene::changeGBGSpeed(int speed) {
  if (!_background) return;
  // While a boss lives, a request for 1000 becomes 200. Only the sprint speed of 10000 goes
  // through unchanged.
  _background->setV(static_cast<float>(speed != kSprintSpeed && liveBoss() ? kBossSpeed : speed));
}

}  // namespace orvo
