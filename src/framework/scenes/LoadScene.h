#pragma once

#include "framework/RootScene.h"

namespace orvo {

enum LOAD_MODE : int { LOAD_START_UP = 0, LOAD_BATTLE = 1 };

// Shows the start-up or the battle loading screen, in silence, and ignores the back key.
class LoadScene : public RootScene {
 public:
  virtual bool onInit(int mode);
  void onEnter() override;
  void onExitGame() override {}

  virtual int getLoadMode() const { return _loadMode; }
  virtual void setLoadMode(int mode) { _loadMode = mode; }

 private:
  int _loadMode = LOAD_START_UP;
};

}  // namespace orvo
