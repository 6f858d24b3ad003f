#pragma once

#include "framework/ScreenFactory.h"

namespace orvo {

class GameScene;

// The screens that the battle scene shows over itself. The screens layer defines them; the
// library's start-up code registers each maker in the ScreenFactory under these kinds, with
// the argument the battle passes (library/GameRegistrations.cpp). None is built yet, so none
// is registered.
enum BATTLE_SCREEN : int {
  SCREEN_BATTLE_HUD = 100,
  SCREEN_REVIVE,
  SCREEN_DEFEAT,
  SCREEN_VICTORY,
  SCREEN_SKILL,
  SCREEN_PAUSE,
  SCREEN_STORY,
};

// Makes one of the battle's screens and pushes it on the battle scene, with the scene's
// onCallback as its callback. Null (logged) when that kind is not registered.
RootUI* openBattleScreen(GameScene& battle, int kind, int argument = 0);

}  // namespace orvo
