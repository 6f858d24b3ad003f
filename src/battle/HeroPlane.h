#pragma once

#include <array>

#include "battle/Armor.h"
#include "battle/MissileLauncher.h"
#include "battle/QNPlane.h"
#include "battle/Wingman.h"
#include "engine/effects/SkeletonAnimation.h"

namespace orvo {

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
  // Heals always; hits are ignored while sprinting, shielded or invincible, or with no HP left.
  void beHurt(int64_t damage) override;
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
  Wingman* getLeftWingman() const { return _leftWingman.get(); }
  Wingman* getRightWingman() const { return _rightWingman.get(); }
  MissileLauncher* getMissileLauncher() const { return _missileLauncher.get(); }
  Armor* getArmor() const { return _armor.get(); }
  const engine::Vec2& getLeftWingmanOffset() const { return _leftWingmanOffset; }
  const engine::Vec2& getRightWingmanOffset() const { return _rightWingmanOffset; }
  float getMaxLauncherTime() const { return _maxLauncherTime; }
  float getSprintTime() const { return _sprintTime; }
  float getShieldTime() const { return _shieldTime; }
  size_t getTrailSize() const { return _trail.size(); }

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
  // The positions of a drag, oldest first, in a ring of fixed size: a drag allocates nothing.
  class Trail {
   public:
    bool empty() const { return _size == 0; }
    size_t size() const { return _size; }
    const engine::Vec2& oldest() const { return _points[_first]; }
    const engine::Vec2& newest() const { return _points[(_first + _size - 1) % kTrailLength]; }
    void push(const engine::Vec2& point);
    void dropOldest();
    void clear() { _first = _size = 0; }

   private:
    std::array<engine::Vec2, kTrailLength> _points;
    size_t _first = 0;
    size_t _size = 0;
  };

  // Places both wingmen at the point plus their offsets.
  void placeWingmen(const engine::Vec2& point);
  void removeWingmen();
  void removeMissile();
  void removeArmor();
  // The sprint's end, once the hero is back in place.
  void sprintBack();
  // The hero's companions that have launchers: the wingmen, then the pod.
  template <typename Visit>
  void forEachCompanion(const Visit& visit) const;

  Trail _trail;
  engine::Vec2 _leftWingmanOffset;
  engine::Vec2 _rightWingmanOffset;
  float _maxLauncherTime = 0;
  float _sprintTime = 0;
  float _shieldTime = 0;
  // Held, so that an item taken off, or never added to a parent, lives as long as it is worn.
  engine::RefPtr<Wingman> _leftWingman;
  engine::RefPtr<Wingman> _rightWingman;
  engine::RefPtr<MissileLauncher> _missileLauncher;
  engine::RefPtr<Armor> _armor;
  engine::RefPtr<engine::SkeletonAnimation> _shieldEffect;
};

template <typename Visit>
void HeroPlane::forEachCompanion(const Visit& visit) const {
  for (QNPlane* companion :
       {static_cast<QNPlane*>(_leftWingman.get()), static_cast<QNPlane*>(_rightWingman.get()),
        static_cast<QNPlane*>(_missileLauncher.get())}) {
    if (companion) visit(companion);
  }
}

}  // namespace orvo
