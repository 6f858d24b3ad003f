#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/RootNode.h"
#include "battle/ShootInfo.h"
#include "engine/base/Value.h"

namespace engine {
class TmxMap;
}

namespace orvo {

class Bullet;
class Laser;

// The firing patterns of a launcher.
enum LAUNCHER_ACTION_TYPE : int {
  LAUNCHER_SWEEP = 2,
  LAUNCHER_MOVING = 3,
  LAUNCHER_SPRAY = 5,
  LAUNCHER_PING_PONG = 6,
  LAUNCHER_FAN = 7,
};

// A plane's weapon emitter, configured by one object of its definition map's "Launchers"
// group: which bullet it fires (or the one laser it owns), how often, in which pattern, with
// which scripts for its bullets. Enemy launchers report a finished volley with state 16. Pooled.
class Launcher : public RootNode {
 public:
  Launcher();
  ~Launcher() override;

  bool onInit(int id) override;
  void onUpdate(float dt) override;
  void recycle() override { RootNode::recycle(); }
  void reset() override;
  void reuse() override { RootNode::reuse(); }
  void onRelease() override { RootNode::onRelease(); }
  // The launcher's own pattern stands for the entity's action type.
  int32_t getActionType() const override { return _actionType; }
  void setActionType(int32_t type) override { _actionType = type; }
  // 2 fires (a laser launcher shows its laser, made on first use), 8 pauses.
  void setState(int32_t state) override;

  virtual float getShootSpeed() const { return _shootSpeed; }
  virtual void setShootSpeed(float seconds) { _shootSpeed = seconds; }
  virtual float getShootDelay() const { return _shootDelay; }
  virtual void setShootDelay(float seconds) { _shootDelay = seconds; }
  virtual float getShootTime() const { return _shootTime; }
  virtual void setShootTime(float seconds) { _shootTime = seconds; }
  virtual float getFromAngle() const { return _fromAngle; }
  virtual void setFromAngle(float degrees) { _fromAngle = degrees; }
  virtual float getToAngle() const { return _toAngle; }
  virtual void setToAngle(float degrees) { _toAngle = degrees; }
  virtual float getAngleInterval() const { return _angleInterval; }
  virtual void setAngleInterval(float degrees) { _angleInterval = degrees; }
  virtual int32_t getBulletID() const { return _bulletId; }
  virtual void setBulletID(int32_t id) { _bulletId = id; }
  virtual float getBulletScale() const { return _bulletScale; }
  virtual void setBulletScale(float scale) { _bulletScale = scale; }
  // Owned; null when the bullets have no emit action.
  virtual ShootInfo* getShootInfo() const { return _shootInfo ? &*_shootInfo : nullptr; }
  virtual void setShootInfo(const ShootInfo& info) { _shootInfo = info; }
  virtual std::string getBulletPaths() const { return _bulletPaths; }
  virtual void setBulletPaths(const std::string& paths) { _bulletPaths = paths; }
  virtual float getShootV() const { return _shootV; }
  virtual void setShootV(float factor) { _shootV = factor; }
  virtual int32_t getGrade() const { return _grade; }
  virtual void setGrade(int32_t grade) { _grade = grade; }
  virtual int32_t getLauncherState() const { return _launcherState; }
  virtual void setLauncherState(int32_t state) { _launcherState = state; }
  virtual bool getNeedPause() const { return _needPause; }
  virtual void setNeedPause(bool pause) { _needPause = pause; }
  virtual bool getRotateToTarget() const { return _rotateToTarget; }
  virtual void setRotateToTarget(bool rotate) { _rotateToTarget = rotate; }
  virtual bool getRemoveAllRefrence() const { return _removeAllRefrence; }
  virtual void setRemoveAllRefrence(bool keep) { _removeAllRefrence = keep; }

  // Whether a "Launchers" object of the map can make a launcher: every needed key, and pattern
  // texts of their full form. What is wrong is logged; `what` names the object.
  static bool hasNeededKeys(const engine::TmxMap* map, const engine::ValueMap& object,
                            const std::string& what);
  // From one "Launchers" object and the plane's shoot speed. A plane without a positive shoot
  // speed gives an interval of no meaning: such a bullet launcher never fires (logged).
  void initLauncher(const engine::ValueMap& properties, float planeShootSpeed);
  // From plain values, unscaled.
  void initLauncher(int actionType, float rotate, int bulletId, float shootSpeed, float shootTime,
                    float shootDelay, float shootBufTime, float shootV);
  void splitAction(const std::string& info);
  void splitShootInfo(const std::string& info);
  void shootLogic();
  void onShoot();
  void initBulletRandom(Bullet* bullet);
  void launcherSchedule(float) {}
  void onBuild(float) {}
  void onStart(float) {}
  void onStop(float) {}
  Laser* getLaser() const { return _laser; }

 private:
  // One step of a bullet launcher in state 2.
  void fire(float dt);
  // The end of a burst or a wait: an enemy launcher is complete, a hero's fires again.
  void finishVolley();
  // Where a bullet starts, in the battle model's layer.
  engine::Vec2 muzzlePosition(const engine::Node* layer) const;
  void createLaser();

  engine::Rect _sprayRect;
  float _sprayMin = 0;
  float _sprayMax = 0;
  int32_t _sprayCount = 0;
  Laser* _laser = nullptr;  // a child
  float _shotTimer = 0;
  float _delayTimer = 0;
  float _burstTimer = 0;
  float _shootSpeed = 0;
  float _shootDelay = 0;
  float _shootTime = 0;
  float _fromAngle = 0;
  float _toAngle = 0;
  float _angleInterval = 0;
  int32_t _bulletId = 0;
  float _bulletScale = 1;
  // Held in place: equipping a launcher asks nothing of the heap.
  mutable std::optional<ShootInfo> _shootInfo;
  std::string _bulletPaths;
  float _shootV = 0;
  int32_t _grade = 0;
  int32_t _launcherState = 0;
  int32_t _actionType = 0;
  bool _needPause = false;
  bool _rotateToTarget = false;
  bool _removeAllRefrence = false;
  // Set when the interval has no meaning (a plane without shoot speed): nothing is fired.
  bool _disarmed = false;
};

}  // namespace orvo
