#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The campaign's model: the battle model unchanged.
class LevelGameModel : public GameModel {};

}  // namespace orvo
