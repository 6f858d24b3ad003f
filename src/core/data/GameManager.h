#pragma once

// Kept as they are, though they look wrong: `getDropMatrials` and `getCommonDropMatrials`.

#include <array>
#include <vector>

#include "core/app/RootObject.h"
#include "core/data/SessionModel.h"
#include "core/data/SessionScene.h"
#include "core/data/UIMessage.h"
#include "core/data/records/UD_Material.h"

namespace orvo {

enum GAME_MODE : int { MODE_NONE = -1, MODE_CAMPAIGN, MODE_ELITE, MODE_ENDLESS, MODE_TUTORIAL };

// The conditions of a level's second and third star.
enum WIN_TYPE : int { WIN_KILL_RATE = 1, WIN_HP_RATE = 2 };

// The session: what is being played, its counters, targets and drops, and the values that
// screens hand to one another. Nothing here is saved.
class GameManager final : public Singleton<GameManager> {
 public:
  // Set-up and reset.
  void setGameInfo(int mode, int level);
  void resetWinInfo(bool reloadDrops);
  // Forgets the level; the mode and the prop rates stay.
  void resetLevelInfo();
  void resetGame();
  // Moves on unless this is the last level. False when there is none, or its planet is still closed.
  bool gotoNextLevel();
  void changePlane(int plane);

  // Battle counters.
  void recordEmitEnemy(int n) { _emitted += n; }
  void recordKillEnemy(int n) { _killed += n; }
  // The enemies the waves have sent, and those killed, in this battle.
  int getEmitted() const { return _emitted; }
  int getKilled() const { return _killed; }
  void addScore(int n);
  bool completeWin(int type) const;
  int getWinRate(int type) const;
  bool canRevive() const;
  bool canFreeRevive() const { return _reviveCount == 0; }

  // Drops (GameManager_Drops.cpp).
  const std::vector<UD_Material>& getDrops() const { return _drops; }
  void clearDrops() { _drops.clear(); }
  // Reads the campaign level's targets and drops.
  void resetDrop();
  void addLevelDropMaterial(const UD_Material& material) { mergeMaterial(_drops, material); }
  // Pays the drops of a tutorial battle or an endless run, and empties the list.
  void getDropMatrials();
  // Pays a campaign victory: in full the first time it earns three stars, otherwise reduced.
  void getCommonDropMatrials();
  // Endless mode: rolls a box and places it; answers its slot or -1.
  int randomBox();
  // How many boxes of that kind this run has won.
  int getBox(int kind) const;
  int getDropExp() const { return _level * 50 + 100; }
  int getDropGold() const { return 200; }
  void dropExpBall(const UD_Material&) {}
  // The pickup drop threshold of an enemy size class, 0 to 3.
  float getRandomPropRate(int i) const { return i >= 0 && i < 4 ? _propRates[i] : 0; }
  // Multiplies the rates by x + 1; -1 resets them.
  void updateRandomPropRate(float x);

  // Campaign.
  static int getUnlockStar(int planet) { return planet > 0 ? planet * 30 - 2 : 0; }
  // The level's power requirement, also stored as FC. It stops at the largest int.
  int countFC(int level);
  // Records a campaign victory. Answers the level it opened, else this one; -1 when there is no next.
  int unLockNextLevel(int stars);
  // True once per run of the game, from the second day of play on, unless the player is VIP.
  bool needShowVip();
  bool haveFreeProp() const { return _freePropCount > 4; }

  // Neither is owned. The model is the battle's GameModel, or the hangar's showcase; the scene
  // is the battle's GameScene.
  SessionModel* getGameModel() const { return _gameModel; }
  void setGameModel(SessionModel* model) { _gameModel = model; }
  SessionScene* getGameScene() const { return _gameScene; }
  void setGameScene(SessionScene* scene) { _gameScene = scene; }

  int getGameMode() const { return _gameMode; }
  void setGameMode(int mode) { _gameMode = mode; }
  int getLevel() const { return _level; }
  void setLevel(int level) { _level = level; }
  int getReviveNum() const { return _reviveCount; }
  void setReviveNum(int count) { _reviveCount = count; }
  int getFC() const { return _fc; }
  void setFC(int fc) { _fc = fc; }
  int getScore() const { return _score; }
  void setScore(int score) { _score = score; }
  int getKillRate() const { return _killRate; }
  void setKillRate(int percent) { _killRate = percent; }
  int getHpRate() const { return _hpRate; }
  void setHpRate(int percent) { _hpRate = percent; }
  int getEquipPlane() const { return _equipPlane; }
  void setEquipPlane(int plane) { _equipPlane = plane; }
  // The screen the main menu opens the next time it is shown.
  int getUIID() const { return _uiId; }
  void setUIID(int id) { _uiId = id; }
  bool getFreeRevive() const { return _freeRevive; }
  void setFreeRevive(bool free) { _freeRevive = free; }
  bool getShowVip() const { return _showVip; }
  void setShowVip(bool show) { _showVip = show; }
  // The player has asked, after a defeat, to be taken to the hangar.
  bool getStrengthen() const { return _strengthen; }
  void setStrengthen(bool strengthen) { _strengthen = strengthen; }

 private:
  static constexpr std::array<float, 4> kBasePropRates = {0, 40, 50, 60};

  SessionModel* _gameModel = nullptr;
  SessionScene* _gameScene = nullptr;
  int _gameMode = MODE_CAMPAIGN;
  int _level = -1;
  int _reviveCount = 0;
  int _fc = 0;
  int _score = 0;
  int _killRate = 0;
  int _hpRate = 0;
  int _equipPlane = 0;
  int _uiId = UI_NONE;
  bool _freeRevive = false;
  bool _showVip = true;
  bool _strengthen = false;
  std::vector<UD_Material> _drops;
  std::array<float, 4> _propRates = kBasePropRates;
  int _freePropCount = 0;
  int _emitted = 0;
  int _killed = 0;
};

}  // namespace orvo
