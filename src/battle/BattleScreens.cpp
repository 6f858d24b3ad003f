/*
 * Makes a screen of the given kind and pushes it on the battle, whose onCallback receives its
 * messages.
 */
#include "battle/BattleScreens.h"

#include "battle/GameScene.h"

namespace orvo {

RootUI* openBattleScreen(GameScene& battle, int kind, int argument) {
  RootUI* screen = ScreenFactory::create(kind, argument);
  battle.pushUI(screen, [&battle](int message, int value) { battle.onCallback(message, value); });
  return screen;
}

}  // namespace orvo
