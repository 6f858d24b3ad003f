#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app/RootObject.h"
#include "engine/base/Ref.h"
#include "engine/files/TmxMap.h"

namespace orvo {

class Formation;

enum FORMATION_MANAGER_STATE : int {
  FORMATIONS_IDLE = 0,
  FORMATIONS_LOADED = 1,
  FORMATIONS_STARTING = 2,
  FORMATIONS_RUNNING = 3,
  FORMATIONS_BETWEEN_GROUPS = 4,
  FORMATIONS_PAUSED = 5,
};

// The wave scheduler: loads the wave map ("data/Formations.tmx"), decides how many groups a
// battle has and where its boss comes, and runs one group of waves at a time: each group is one
// of the map's object groups "formGroup0" to "formGroup10", or "BossFormGroup0" to
// "BossFormGroup3" for the boss, drawn at random, and each of its objects is a wave.
class FormationManager final : public Singleton<FormationManager> {
 public:
  static constexpr int kDefaultGroups = 10;
  // The enemy maps hold this many tiers of four enemies each; the boss maps one boss per tier
  // up to the endless mode's last.
  static constexpr int kEnemyTiers = 7;
  static constexpr int kLastEnemyTier = kEnemyTiers - 1;
  static constexpr int kGroupKinds = 11;
  static constexpr int kBossGroupKinds = 4;
  static constexpr const char* kWaveMapName = "Formations";
  static constexpr const char* kWaveMapFormat = "data/%s.tmx";
  static constexpr const char* kWaveMapFile = "data/Formations.tmx";

  // The first and last tier that a battle of that mode and level can draw.
  static std::pair<int, int> tierRange(int mode, int level);
  // Whether a battle of that mode and level comes to its boss group.
  static bool reachesBoss(int mode, int level);
  // The object group of the map for that group kind.
  static const std::string& groupName(bool boss, int kind);

  FormationManager();
  ~FormationManager();

  virtual int getState() const { return _state; }
  virtual void setState(int state) { _state = state; }
  // The number of the current group, from 0.
  int getGroupCounter() const { return _groupCounter; }
  // Groups in this battle, and the group number of the boss group (never reached without one).
  int getGroupCount() const { return _groupCount; }
  int getBossIndex() const { return _bossIndex; }
  // The tier drawn for the current group, before an ordinary enemy's is capped at the last.
  int getTier() const { return _tier; }
  // The waves of the current group still sending, in their order.
  const engine::PoolVector<engine::RefPtr<Formation>>& getWaves() const { return _waves; }

  // Loads the wave map unless it is loaded; the arguments are not used.
  void onLoadGameFomations(int mode, int level);
  // Group 0 of a battle of the session's mode and level.
  void startEmitFormation();
  void emitNextFormation();
  // False when no group is left.
  bool loadNextFormationGroup();
  void onUpdate(float dt);
  void onPause() { _state = FORMATIONS_PAUSED; }
  void onResume() { _state = FORMATIONS_RUNNING; }
  bool canEmitNext() const { return _waves.empty(); }
  bool isEmitAll() const { return _groupCounter >= _groupCount; }
  bool isKillAll() const { return false; }
  bool isComplete() const { return true; }
  // Back to the state after construction: no map and no waves.
  void reset();
  void resetFormationInfo();
  void clearFormations() {}
  void stopAllFormation() {}
  void resumeAllFormation() {}
  void onStartListener(int) {}
  void onEndListener(int) {}
  void onCompleteListener(int) {}

 private:
  void releaseWaves();
  // A wave kept from an earlier group, else a new one: sending a group makes no waves once warm.
  engine::RefPtr<Formation> takeWave();
  // Keeps a wave done with for the next group, when nothing else holds it.
  void keepWave(engine::RefPtr<Formation>&& wave);
  // The difficulty row of the enemy maps for the session's mode; a draw outside the campaign.
  int drawTier() const;

  int _groupCounter = 0;
  int _groupCount = kDefaultGroups;
  int _bossIndex = kDefaultGroups;
  int _tier = 0;
  engine::RefPtr<engine::TmxMap> _waveMap;
  engine::PoolVector<engine::RefPtr<Formation>> _waves;
  engine::PoolVector<engine::RefPtr<Formation>> _spareWaves;
  int _state = FORMATIONS_IDLE;
};

}  // namespace orvo
