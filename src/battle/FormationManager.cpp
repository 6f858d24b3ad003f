#include "battle/FormationManager.h"

#include "battle/Formation.h"
#include "core/data/GameManager.h"

namespace orvo {

FormationManager::FormationManager() = default;

FormationManager::~FormationManager() { releaseWaves(); }

void FormationManager::reset() {
  _groupCounter = 0;
  _state = FORMATIONS_IDLE;
  _groupCount = _bossIndex = kDefaultGroups;
  _waveMap = nullptr;
  _groupTimeLeft = 0;
  releaseWaves();
}

void FormationManager::resetFormationInfo() {
  _groupCounter = 0;
  _groupTimeLeft = 0;
  releaseWaves();
  _waveMap = nullptr;
}

// The wave map is read with the waves; until then every group is an empty one that lasts as long
// as a group of waves takes to fly past, and a battle without enemies is won after its last.
void FormationManager::onLoadGameFomations(int, int) {
  resetFormationInfo();
  _state = FORMATIONS_LOADED;
}

void FormationManager::startEmitFormation() {
  _groupCounter = 0;
  _state = FORMATIONS_STARTING;
  const GameManager* session = GameManager::getInstance();
  switch (session->getGameMode()) {
    case MODE_CAMPAIGN: {
      const bool bossLevel = (session->getLevel() + 1) % 10 == 0;
      _groupCount = bossLevel ? kDefaultGroups + 1 : kDefaultGroups;
      _bossIndex = kDefaultGroups;
      break;
    }
    case MODE_TUTORIAL:
      _groupCount = 7;
      _bossIndex = 6;
      break;
    default:
      _groupCount = 8;
      _bossIndex = 7;
      break;
  }
  emitNextFormation();
}

void FormationManager::emitNextFormation() {
  _state = FORMATIONS_RUNNING;
  _groupTimeLeft = kEmptyGroupSeconds;
}

bool FormationManager::loadNextFormationGroup() {
  if (_state == FORMATIONS_BETWEEN_GROUPS) return false;
  _state = FORMATIONS_BETWEEN_GROUPS;
  if (++_groupCounter >= _groupCount) return false;
  emitNextFormation();
  return true;
}

void FormationManager::onUpdate(float dt) {
  if (_state == FORMATIONS_RUNNING && _groupTimeLeft > 0) _groupTimeLeft -= dt;
}

void FormationManager::releaseWaves() {
  for (const auto& wave : _waves) wave->onRelease();
  _waves.clear();
}

}  // namespace orvo
