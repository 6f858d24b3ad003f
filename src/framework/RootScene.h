#pragma once

// Kept as they are, though they look wrong: the log texts "bool RootScene::init", "keyCode:%d" and
// "menu is pressed".

#include <vector>

#include "engine/scene/Scene.h"
#include "framework/RootUI.h"

namespace orvo {

enum SCENE_STATE : int { SCENE_CONSTRUCTED = -1, SCENE_INITIALISED = 0, SCENE_SHOWN = 1, SCENE_EXITED = 3 };

// What lies above the stacked screens, whose z order is their place in the stack (1, 2, ...).
enum SCENE_Z_ORDER : int {
  Z_TIP = 12,
  Z_LEVEL_UP = 13,
  Z_GUIDE = 14,
  Z_MESSAGE_BOX = 15,
  Z_CAPTURE = 100,
  Z_NOTICE = 19999,
  Z_EXIT = 20000,  // also the exit dialog's tag
};

// Base of every scene: a stack of screens, the back key, and the timers that keep the saved
// state running and saved.
class RootScene : public engine::Scene {
 public:
  using ScreenStack = std::vector<engine::RefPtr<RootUI>>;
  // The children that hear every message on the scene.
  static constexpr const char* kResourceBarName = "commonUI";
  static constexpr const char* kMainMenuName = "mainUI";

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Every frame.
  virtual void onUpdate(float dt);
  // Every three seconds.
  virtual void updateDB(float dt);

  // A null screen (one that failed to set up) is skipped.
  virtual void pushUI(RootUI* screen, const UICallback& callback);
  virtual void popUI(RootUI* screen);
  virtual void replaceUI(RootUI*) {}
  // Until the entry transition has ended, the screen waits.
  virtual void appearUI(RootUI* screen);
  virtual void disappearUI(RootUI* screen) { screen->onIn(); }
  // In push order.
  const ScreenStack& getScreens() const { return _screens; }

  virtual void onRelease() {}
  // Hands the message to the resource bar, then to the main menu.
  virtual void updateUIData(int message, int argument);
  // A callback to this scene's updateUIData, for the screens on it.
  UICallback forwarder();
  // Only on scenes that have the resource bar. The page is a UI_ID.
  virtual void showPayUI(int page);
  virtual void onCallback(int /*message*/, int /*argument*/) {}
  virtual void onUpdateCallback(int, int) {}

  virtual void registerKeyListener();
  // The back key: opens or closes the exit dialog, unless a tutorial or a purchase is running.
  virtual void onExitGame();

  virtual RootUI* getRunningUI() const { return _runningUI; }
  virtual void setRunningUI(RootUI* screen) { _runningUI = screen; }
  virtual int getSceneState() const { return _sceneState; }
  virtual void setSceneState(int state) { _sceneState = state; }
  virtual bool getIsPhysics() const { return _isPhysics; }
  virtual void setIsPhysics(bool physics) { _isPhysics = physics; }

 protected:
  // What the three menu scenes share: their screen, the resource bar over it, and the menu music.
  void showMenu(RootUI* screen);

 private:
  RootUI* _runningUI = nullptr;
  bool _isPhysics = false;
  int _sceneState = SCENE_CONSTRUCTED;
  ScreenStack _screens;
};

}  // namespace orvo
