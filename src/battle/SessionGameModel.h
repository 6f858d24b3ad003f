#pragma once

#include "battle/GameModel.h"
#include "core/data/GameManager.h"

namespace orvo {

// The battle model, or the hangar's showcase, that the session holds; null when it holds none.
inline GameModel* sessionGameModel() {
  return dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel());
}

}  // namespace orvo
