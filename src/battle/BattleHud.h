#pragma once

#include "engine/math/Geometry.h"
#include "framework/RootUI.h"

namespace engine::ui {
class LoadingBar;
}

namespace orvo {

class EnemyPlane;
class GameScene;

// What the battle scene asks of its HUD. The screens layer makes the HUD (ScreenFactory kind
// SCREEN_BATTLE_HUD); the scene adds it above the battle and pushes its other screens on it.
// When the HUD's start animation is over it calls GameScene::onCallback(15, 0), and when its
// victory animation is over onCallback(12, 0), or 17 while the first tutorial waits at step 3.
class BattleHud : public RootUI {
 public:
  virtual GameScene* getGameScene() const = 0;
  virtual void setGameScene(GameScene* scene) = 0;
  // The HP bar that the hero drives; null when the HUD has none.
  virtual engine::ui::LoadingBar* getBloodBar() const = 0;
  virtual void updateScore(int total) = 0;
  // The skill cooldown, 100 % down to 0 % (ready).
  virtual void startSkillCD(float percent) = 0;
  virtual void pauseSkillCD() = 0;
  virtual void resumeSkillCD() = 0;
  virtual void onSucAni() = 0;
  virtual void initBossBar(EnemyPlane* boss) = 0;
  // True shows the boss bar, false closes it.
  virtual void updateBossBar(bool show) = 0;
  // A box of endless mode flies from the point into its slot; slot -1 does nothing.
  virtual void runBoxAni(int slot, const engine::Vec2& from) = 0;

 protected:
  using RootUI::RootUI;
};

}  // namespace orvo
