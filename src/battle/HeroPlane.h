#pragma once

#include <deque>

#include "battle/QNPlane.h"

namespace orvo {

class Armor;
class MissileLauncher;
class Wingman;

// The player's plane: dragged by touch inside the active area with its wingmen retracing its
// path, flown in and out, sprinting, shielded, healed and boosted, raising its weapon level for
// the whole group, and wearing its wingmen, missile pod and armor.
class HeroPlane : public QNPlane {
 public:
  // Positions recorded while dragged before the wingmen follow.
  static constexpr size_t kTrailLength = 100;

  HeroPlane();
  ~HeroPlane() override;

  using RootNode::setPosition;
  void setPosition(float x, float y) override;
  void setVisible(bool visible);
  void onUpdate(float dt) override;
  bool onInit(int id) override;
  void onRelease() override { QNPlane::onRelease(); }
  // Heals always; hits are ignored while sprinting or shielded, or with no HP left.
  void beHurt(float damage) override;
  // Visible and not destroyed.
  bool isActive() const override;
  void changeNextLaunchers() override;
  void startupLauchers() override;
  void pauseAllLaunchers() override;
  void resumeAllLaunchers() override;
  void changeMaxAnimation() override;
  void changeNormalAnimation() override;

  virtual void changeLaunchers(int) {}
  virtual void onRecover() { OrvoRef::onRecover(); }
  // y at least 200 and inside the active rectangle.
  virtual bool canMove(float x, float y) const;
  virtual void changeMaxLaunchers();
  virtual void changeInitLaunchers();
  // Every state change of the hero goes through here.
  void setState(int32_t state) override;

  using QNPlane::moveTo;
  // Moves only in states 2, 6 and 15.
  void moveTo(const engine::Vec2& delta);
  void onUpdateFollows(float dt);
  void enterAction(engine::Action* done);
  void enterCallback();
  void exitAction(engine::Action* done);
  void exitCallback();
  bool isSprinting() const { return getState() == STATE_SPRINTING; }
  bool isShield() const { return _shieldTime > 0; }
  // t -1 ends it.
  void sprint(float t);
  void playSprintAnimation(bool end);
  void shield(float t);
  void playShieldAnimation(bool end);
  // n 0 heals a tenth of the maximum HP.
  void supply(int n);
  void EnhanceAtk(float f);
  void EnhanceHp(float f);
  void refreshMaxLauncherTimer() { _maxLauncherTime = 5; }
  void autoChangeLaunchers(float dt);
  void startAutoChangeLaunchers();

  // Equipment; -1 takes the item off.
  void equipWingman(int id);
  void equipMissile(int id);
  void equipArmor(int id, bool visible);
  void showWingman(bool show);
  void clearAllEquip();
  Wingman* getLeftWingman() const { return _leftWingman; }
  Wingman* getRightWingman() const { return _rightWingman; }
  MissileLauncher* getMissileLauncher() const { return _missileLauncher; }
  Armor* getArmor() const { return _armor; }

  // Upgrade previews for the hangar; none of them recomputes the stats.
  void upStar();
  void upGrade(bool down);
  void upOrder();
  // EQUIP_TYPE: 0 plane, 1 wingman, 2 armor, 3 missile.
  equip_base* getEquipBaseByMode(int mode) const;
  equip_value getEV() const;
  equip_value getWingmanEV() const;
  equip_value getMissileEV() const;
  equip_value getArmorEV() const;

 private:
  std::deque<engine::Vec2> _trail;
  engine::Vec2 _leftWingmanOffset;
  engine::Vec2 _rightWingmanOffset;
  float _maxLauncherTime = 0;
  float _sprintTime = 0;
  float _shieldTime = 0;
  Wingman* _leftWingman = nullptr;
  Wingman* _rightWingman = nullptr;
  MissileLauncher* _missileLauncher = nullptr;
  Armor* _armor = nullptr;
};

}  // namespace orvo
