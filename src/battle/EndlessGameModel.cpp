#include "battle/EndlessGameModel.h"

#include <algorithm>
#include <limits>

#include "battle/FormationManager.h"
#include "battle/GameScene.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kItemSprintSeconds = 5;
constexpr float kItemBoost = 0.3f;
// updateRandomPropRate multiplies every rate by this plus one.
constexpr float kItemDropsRaise = 0.5f;
constexpr float kReviveSprintSeconds = 5;
constexpr float kFailDelay = 1;
// What a lost run costs of the score and of the rounds reached.
constexpr int kScoreLost = 10000;
constexpr int kRoundsLost = 3;
// The last round whose level an int holds; the saved round is outside input.
constexpr int kLastRound =
    (std::numeric_limits<int>::max() - EndlessGameModel::kFirstLevel) / EndlessGameModel::kLevelsPerRound;

bool spendItem(int id) { return UserDefaultDB::getInstance()->useMaterial(MATERIAL_BATTLE_ITEM, id, 1); }

GameScene* battleScene() { return dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()); }

}  // namespace

int EndlessGameModel::levelOfRound(int round) {
  return kFirstLevel + kLevelsPerRound * std::clamp(round, 0, kLastRound);
}

void EndlessGameModel::startGame() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  _round = std::clamp(db->getEndlessLevel(), 0, kLastRound);
  nextFormation();
  const bool hp = spendItem(ITEM_HP);
  const bool attack = spendItem(ITEM_ATTACK);
  const bool sprint = spendItem(ITEM_SPRINT);
  const bool drops = spendItem(ITEM_DROPS);
  if (_hero) {
    _hero->startupLauchers();
    _hero->setState(STATE_ACTIVE);
    if (sprint) _hero->sprint(kItemSprintSeconds);
    if (hp) _hero->EnhanceHp(kItemBoost);
    if (attack) _hero->EnhanceAtk(kItemBoost);
  }
  GameManager* session = GameManager::getInstance();
  if (drops) session->updateRandomPropRate(kItemDropsRaise);
  session->setScore(std::max(0, db->getEndlessScore()));
  _state = MODEL_RUNNING;
}

void EndlessGameModel::nextFormation() {
  const int level = levelOfRound(_round);
  GameManager::getInstance()->setGameInfo(MODE_ENDLESS, level);
  FormationManager* waves = FormationManager::getInstance();
  waves->onLoadGameFomations(MODE_ENDLESS, level);
  waves->startEmitFormation();
  _round = std::min(_round + 1, kLastRound);
}

void EndlessGameModel::gotoSuc() {
  nextFormation();
  SoundManager::getInstance()->playMusic(getbgMusic(), true);
}

void EndlessGameModel::gotoRevive() {
  if (!spendItem(ITEM_REVIVE)) {
    runAction(act::sequence({act::delay(kFailDelay), act::call([this] { gotoFail(); })}));
    return;
  }
  _state = MODEL_RUNNING;
  if (!_hero) return;
  _hero->beHurt(-_hero->getHpAll());
  _hero->setVisible(true);
  _hero->sprint(kReviveSprintSeconds);
}

void EndlessGameModel::gotoFail() {
  // The pause screen's exit and the revive check can both end a run: it pays for its loss once.
  if (_over) return;
  _over = true;
  _state = MODEL_FAILED;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const int score = GameManager::getInstance()->getScore();
  db->setEndlessScore(score > kScoreLost ? score - kScoreLost : 0);
  _round = std::max(0, _round - kRoundsLost);
  db->setEndlessLevel(_round);
  // Written at once, so that what the run leaves is not lost with the app.
  db->saveUD(TABLE_ENDLESS_SCORE, UserDefaultDB::ALL, UserDefaultDB::ALL);
  db->saveUD(TABLE_ENDLESS_LEVEL, UserDefaultDB::ALL, UserDefaultDB::ALL);
  db->unlockInstitute();
  if (GameScene* scene = battleScene()) scene->setGameState(GAME_ENDLESS_OVER);
}

}  // namespace orvo
