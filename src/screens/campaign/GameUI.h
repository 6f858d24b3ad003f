#pragma once

#include <vector>

#include "battle/BattleHud.h"

namespace engine {
class ProgressTimer;
}
namespace engine::ui {
class TextBase;
}

namespace orvo {

// The battle's HUD: the hero's HP bar and the score, the boss bar, the three box slots of
// endless mode, the skill button under its radial cooldown and the pause button. It plays the
// start animation that starts the battle and the victory animation, and every other screen of
// the battle is pushed on it. Its panels take no touch, so that a drag anywhere reaches the
// battle below; its widgets answer only while the battle plays.
class GameUI : public BattleHud {
 public:
  static GameUI* create() { return engine::create<GameUI>(); }

  engine::ui::LoadingBar* getBloodBar() const override { return _bloodBar; }
  virtual void setBloodBar(engine::ui::LoadingBar* bar) { _bloodBar = bar; }
  GameScene* getGameScene() const override { return _gameScene; }
  void setGameScene(GameScene* scene) override { _gameScene = scene; }
  // After 1.6 s, code 12 to the scene (17 while the first tutorial waits at its step 3).
  void onSucAni() override;

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GameUI.csb"); }
  bool initWidgets() override;
  void onTouch(engine::Ref* sender, engine::TouchPhase type) override;
  void onTEnd(Widget* widget) override;
  // Closing the pause menu resumes the battle.
  void popUI(RootUI* child) override;
  // Plays the start animation, whose end starts the battle.
  void onOutCallback() override;

  void updateScore(int total) override;
  void updateBlood(float percent);
  // Endless mode: redraws slot 0 to 2 from the saved box.
  void updateBox(int slot);
  void runBoxAni(int slot, const engine::Vec2& from) override;
  // Sets the cover and (re)starts its countdown of 0.5 every 0.15 s.
  void startSkillCD(float percent) override;
  void pauseSkillCD() override;
  void resumeSkillCD() override;
  void skillCD(float dt);
  virtual void onSkillTouch(engine::Ref* sender, engine::TouchPhase type);
  void initBossBar(EnemyPlane* boss) override;
  // Without a boss bar, nothing happens.
  void updateBossBar(bool show) override;
  void sucAniCallback();

  // The cooldown's percentage: 0 is ready.
  float getSkillCD() const;
  engine::ProgressTimer* getSkillCDTimer() const { return _skillCDTimer; }
  // Null when no boss bar is shown.
  Node* getBossBar() const { return _bossBar; }
  // Box1 to Box3 in endless mode, else none.
  const std::vector<Node*>& getBoxSlots() const { return _boxSlots; }

 private:
  void startAnimationEnded();

  engine::ui::TextBase* _scoreText = nullptr;
  Node* _bossBar = nullptr;
  engine::ProgressTimer* _skillCDTimer = nullptr;
  std::vector<Node*> _boxSlots;
  engine::ui::LoadingBar* _bloodBar = nullptr;
  GameScene* _gameScene = nullptr;
};

}  // namespace orvo
