#include "battle/FormationManager.h"

#include "battle/Formation.h"

namespace orvo {

FormationManager::FormationManager() = default;

FormationManager::~FormationManager() { releaseWaves(); }

void FormationManager::reset() {
  _groupCounter = 0;
  _state = FORMATIONS_IDLE;
  _groupCount = _bossIndex = kDefaultGroups;
  _waveMap = nullptr;
  releaseWaves();
}

void FormationManager::resetFormationInfo() {
  _groupCounter = 0;
  releaseWaves();
  _waveMap = nullptr;
}

// The wave map is read with the waves; until then every group is empty and one always follows,
// so that a battle runs on without enemies.
void FormationManager::onLoadGameFomations(int, int) {
  resetFormationInfo();
  _state = FORMATIONS_LOADED;
}
void FormationManager::startEmitFormation() { _state = FORMATIONS_RUNNING; }
bool FormationManager::loadNextFormationGroup() { return true; }
void FormationManager::onUpdate(float) {}

void FormationManager::releaseWaves() {
  for (const auto& wave : _waves) wave->onRelease();
  _waves.clear();
}

}  // namespace orvo
