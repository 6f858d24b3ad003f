#pragma once

#include "framework/RootScene.h"

namespace orvo {

class GameModel;

enum GAME_STATE : int { GAME_CONSTRUCTED = -1, GAME_PLAYING = 0, GAME_PAUSED = 1 };

// The battle scene. So far an empty sky with a physics world, which can be paused.
class GameScene : public RootScene {
 public:
  virtual bool onInit(bool physics);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  int getGameState() const { return _gameState; }
  void pauseGame() { _gameState = GAME_PAUSED; }
  void resumeGame() { _gameState = GAME_PLAYING; }

 private:
  int _gameState = GAME_CONSTRUCTED;
};

}  // namespace orvo
