#pragma once

#include "core/data/SessionScene.h"
#include "framework/RootScene.h"

namespace orvo {

enum GAME_STATE : int { GAME_CONSTRUCTED = -1, GAME_PLAYING = 0, GAME_PAUSED = 1 };

// The battle scene. So far an empty sky with a physics world, which can be paused. It reaches
// its HUD and its screens only through BattleScreens.
class GameScene : public RootScene, public SessionScene {
 public:
  virtual bool onInit(bool physics);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  int getGameState() const { return _gameState; }
  void pauseGame() override { _gameState = GAME_PAUSED; }
  void resumeGame() override { _gameState = GAME_PLAYING; }

 private:
  int _gameState = GAME_CONSTRUCTED;
};

}  // namespace orvo
