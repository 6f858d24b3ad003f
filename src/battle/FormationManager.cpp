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

void FormationManager::releaseWaves() {
  for (const auto& wave : _waves) wave->onRelease();
  _waves.clear();
}

}  // namespace orvo
