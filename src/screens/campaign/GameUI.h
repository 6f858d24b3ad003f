#pragma once

#include "battle/BattleHud.h"

namespace engine::ui {
class TextBase;
}

namespace orvo {

// The battle's HUD: the hero's HP bar and the score over the battle, and the start animation
// whose end starts the battle. The skill button and its cooldown, the pause button, the boss
// bar and the box slots are not built yet: their calls are accepted and change nothing.
class GameUI : public BattleHud {
 public:
  static GameUI* create() { return engine::create<GameUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GameUI.csb"); }
  bool initWidgets() override;
  // Plays the start animation once the HUD has appeared.
  void onOutCallback() override;

  GameScene* getGameScene() const override { return _gameScene; }
  void setGameScene(GameScene* scene) override { _gameScene = scene; }
  engine::ui::LoadingBar* getBloodBar() const override { return _bloodBar; }
  virtual void setBloodBar(engine::ui::LoadingBar* bar) { _bloodBar = bar; }
  void updateScore(int total) override;
  void startSkillCD(float percent) override { _skillCD = percent; }
  void pauseSkillCD() override {}
  void resumeSkillCD() override {}
  // After the victory animation's 1.6 s, code 12 (17 while the first tutorial waits at step 3).
  void onSucAni() override;
  void initBossBar(EnemyPlane*) override {}
  void updateBossBar(bool) override {}
  void runBoxAni(int, const engine::Vec2&) override {}

  // The cooldown's percentage: 0 is ready.
  float getSkillCD() const { return _skillCD; }

 private:
  void startAnimationEnded();

  GameScene* _gameScene = nullptr;
  engine::ui::LoadingBar* _bloodBar = nullptr;
  engine::ui::TextBase* _scoreText = nullptr;
  float _skillCD = 0;
};

}  // namespace orvo
