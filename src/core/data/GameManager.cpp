/*
 * Keeps the state of the current play session and passes its results on to the saved records in
 * UserDefaultDB. The resets build on one another: resetGame calls resetLevelInfo, which calls
 * resetWinInfo. Starting a level fills the targets and drops through resetDrop, and completeWin
 * later measures the battle counters against those targets.
 */
#include "core/data/GameManager.h"

#include <cmath>

#include "core/app/BattleService.h"
#include "core/app/StatsManager.h"
#include "core/data/UserDefaultDB.h"

namespace orvo {

namespace {

constexpr int kReviveGems = 10;
constexpr int kMaxStars = 3;

}  // namespace

// Mode and level are stored first because resetDrop, reached through resetWinInfo, reads both.
void GameManager::setGameInfo(int mode, int level) {
  _gameMode = mode;
  _level = level;
  countFC(level);
  // An endless run keeps its score and drops from one round to the next.
  if (mode != MODE_ENDLESS) resetWinInfo(true);
}

void GameManager::resetWinInfo(bool reloadDrops) {
  _emitted = _killed = _score = _reviveCount = 0;
  BattleService::get().resetWaves();
  if (reloadDrops) resetDrop();
}

void GameManager::resetLevelInfo() {
  _gameModel = nullptr;
  _hpRate = _killRate = 0;
  _drops.clear();
  _level = -1;
  resetWinInfo(false);
}

void GameManager::resetGame() {
  resetLevelInfo();
  _gameMode = MODE_NONE;
  _propRates = kBasePropRates;
}

bool GameManager::gotoNextLevel() {
  const int next = _level + 1;
  if (next == LEVEL_COUNT) return false;
  // The session moves before the star check, so at a closed planet the answer is false but the
  // level is already the next one. Planet 1 asks for 1 * 30 - 2 = 28 stars.
  setGameInfo(_gameMode, next);
  return next % LEVELS_PER_PLANET != 0 ||
         UserDefaultDB::getInstance()->getStarSum() >= getUnlockStar(next / LEVELS_PER_PLANET);
}

void GameManager::changePlane(int plane) {
  UserDefaultDB::getInstance()->setEquipPlane(plane);
  if (_gameModel) _gameModel->changePlane(plane);
}

void GameManager::addScore(int n) { _score = engine::addClamped(_score, n); }

bool GameManager::completeWin(int type) const {
  // The division drops the fraction: 2 of 3 enemies killed is 66 percent. With none sent the rate
  // counts as 0, which also avoids dividing by zero.
  if (type == WIN_KILL_RATE) return (_emitted > 0 ? _killed * 100 / _emitted : 0) >= _killRate;
  return type == WIN_HP_RATE && _gameModel && _gameModel->getPlaneHPRate() >= _hpRate;
}

int GameManager::getWinRate(int type) const {
  return type == WIN_KILL_RATE ? _killRate : type == WIN_HP_RATE ? _hpRate : 0;
}

bool GameManager::canRevive() const {
  return canFreeRevive() && UserDefaultDB::getInstance()->enoughGem(kReviveGems);
}

int GameManager::countFC(int level) {
  // It doubles with every planet, so endless rounds outgrow an int.
  const int planet = level / LEVELS_PER_PLANET;
  // ldexp multiplies by 2 to the power of planet: level 0 gives 150, and on planet 1 the base is
  // 200 * (level + 1) * 2. The sum stays a double until the final clamp.
  const double base = std::ldexp((planet * 50.0 + 150) * (level + 1.0), planet);
  const bool lastOfPlanet = level % LEVELS_PER_PLANET == LEVELS_PER_PLANET - 1;
  return _fc = engine::clampToInt(lastOfPlanet ? base * 1.5 : base);
}

int GameManager::unLockNextLevel(int stars) {
  if (_gameMode != MODE_CAMPAIGN) return -1;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const int next = _level + 1;
  int result = next < LEVEL_COUNT ? _level : -1;
  if (next < LEVEL_COUNT && !db->isCommonLevelUnlock(next)) {
    db->getCommonLevel(next).state = LEVEL_OPEN;
    StatsManager::getInstance()->statsCommonLevel(next + 1);
    db->setCurCommonLevel(next);
    db->saveCommonLevel(next);
    result = next;
  }

  UD_Level& level = db->getCommonLevel(_level);
  if (level.star < stars) {
    // Only an open level can become unpaid, so a level already paid in full is not marked again.
    // getCommonDropMatrials looks for this mark, so it has to run after this method.
    if (stars == kMaxStars && level.state == LEVEL_OPEN) level.state = LEVEL_PERFECT_UNPAID;
    // Adds just the gain, so it must come before level.star changes: going from 1 star to 3 adds
    // 2.
    db->addStar(stars - level.star);
    level.star = stars;
    db->updateAchievementRecord(KIND_STARS, db->getStarSum());
  }
  db->saveCommonLevel(_level);
  return result;
}

bool GameManager::needShowVip() {
  const UserDefaultDB* db = UserDefaultDB::getInstance();
  if (db->isVip() || db->getPlayDay() <= 1 || !_showVip) return false;
  // The flag is spent only when the answer is true; a refusal above leaves it for a later call.
  _showVip = false;
  return true;
}

}  // namespace orvo
