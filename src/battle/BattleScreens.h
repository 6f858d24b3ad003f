#pragma once

#include "framework/ScreenFactory.h"

namespace orvo {

// The screens of a battle. The screens layer defines them; the library's start-up code
// registers each maker in the ScreenFactory under these kinds (library/GameRegistrations.cpp).
// The HUD is a BattleHud; the skill overlay's maker is given the skill id (the hero's id). A kind
// that is not registered is logged when the battle asks for it, and the battle goes on without it.
enum BATTLE_SCREEN : int {
  SCREEN_BATTLE_HUD = 100,
  SCREEN_REVIVE,
  SCREEN_DEFEAT,
  SCREEN_VICTORY,
  SCREEN_SKILL,
  SCREEN_PAUSE,
  SCREEN_STORY,
  SCREEN_ENDLESS_RESULT,
};

}  // namespace orvo
