#pragma once

#include "battle/GameModel.h"

namespace orvo {

// The hangar's showcase; it shows no plane yet.
class ShowGameModel : public GameModel {};

}  // namespace orvo
