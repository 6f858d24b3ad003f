#pragma once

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

// The wave scheduler: loads the wave map, decides how many groups a battle has and where its
// boss comes, and runs one group of waves at a time.
class FormationManager final : public Singleton<FormationManager> {
 public:
  static constexpr int kDefaultGroups = 10;
  // How long a group without waves lasts.
  static constexpr float kEmptyGroupSeconds = 5;

  FormationManager();
  ~FormationManager();

  virtual int getState() const { return _state; }
  virtual void setState(int state) { _state = state; }
  // The groups loaded so far.
  int getGroupCounter() const { return _groupCounter; }

  void onLoadGameFomations(int mode, int level);
  void startEmitFormation();
  void emitNextFormation();
  // False when no group is left.
  bool loadNextFormationGroup();
  void onUpdate(float dt);
  void onPause() { _state = FORMATIONS_PAUSED; }
  void onResume() { _state = FORMATIONS_RUNNING; }
  bool canEmitNext() const { return _waves.empty() && _groupTimeLeft <= 0; }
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

  int _groupCounter = 0;
  int _groupCount = kDefaultGroups;
  int _bossIndex = kDefaultGroups;
  engine::RefPtr<engine::TmxMap> _waveMap;
  std::vector<engine::RefPtr<Formation>> _waves;
  int _state = FORMATIONS_IDLE;
  // Of the group running, when it has no waves.
  float _groupTimeLeft = 0;
};

}  // namespace orvo
