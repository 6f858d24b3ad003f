#pragma once

#include <cstdint>
#include <functional>

#include "battle/BattleIds.h"
#include "engine/math/Geometry.h"

namespace orvo {

// What the battle knows of an entity whatever its kind: class type, side, state, definition id,
// and the parameters of its free flight. Headings are degrees counter-clockwise from the
// screen's +x axis (90 up); speeds are points per second; accelerations are added once per step.
class OrvoRef {
 public:
  // Called once when a timed acceleration ends, with its duration and acceleration. It may
  // install a new one, itself included; its result is not used.
  using AccelerationEndCallback = std::function<bool(float duration, float acceleration)>;

  // One step of free flight: dx, dy and the distance flown.
  struct MoveStep {
    float dx, dy, distance;
  };

  OrvoRef() = default;
  OrvoRef(const OrvoRef&) = delete;
  OrvoRef& operator=(const OrvoRef&) = delete;

  virtual int32_t getActionType() const { return _actionType; }
  // 0 lets onRun fly the entity; any other value means an engine action moves it.
  virtual void setActionType(int32_t type) { _actionType = type; }
  virtual int32_t getResType() const { return _resType; }
  virtual void setResType(int32_t type) { _resType = type; }
  virtual int32_t getResID() const { return _resId; }
  virtual void setResID(int32_t id) { _resId = id; }
  virtual int32_t getModel() const { return _model; }
  virtual void setModel(int32_t model) { _model = model; }
  virtual int32_t getClassType() const { return _classType; }
  virtual void setClassType(int32_t type) { _classType = type; }
  virtual int32_t getGroup() const { return _group; }
  virtual void setGroup(int32_t group) { _group = group; }
  virtual int32_t getState() const { return _state; }
  virtual void setState(int32_t state) { _state = state; }
  virtual int32_t getActionState() const { return _actionState; }
  virtual void setActionState(int32_t state) { _actionState = state; }
  virtual int32_t getType() const { return _type; }
  virtual void setType(int32_t type) { _type = type; }
  virtual int32_t getID() const { return _id; }
  virtual void setID(int32_t id) { _id = id; }
  virtual float getAngle() const { return _angle; }
  virtual void setAngle(float degrees) { _angle = degrees; }
  virtual float getRotate() const { return _rotate; }
  virtual void setRotate(float rotate) { _rotate = rotate; }
  virtual float getV() const { return _v; }
  virtual void setV(float v) { _v = v; }
  virtual float getA() const { return _a; }
  virtual void setA(float a) { _a = a; }
  virtual float getAngleA() const { return _angleA; }
  virtual void setAngleA(float a) { _angleA = a; }
  virtual float getAtime() const { return _atime; }
  // 0: the acceleration lasts until it is changed.
  virtual void setAtime(float seconds) { _atime = seconds; }
  virtual float getAtimeRec() const { return _atimeRec; }
  virtual void setAtimeRec(float seconds) { _atimeRec = seconds; }
  virtual float getAngleAtime() const { return _angleAtime; }
  virtual void setAngleAtime(float seconds) { _angleAtime = seconds; }
  virtual float getangleAtimeRec() const { return _angleAtimeRec; }
  virtual void setangleAtimeRec(float seconds) { _angleAtimeRec = seconds; }
  virtual void onUpdate(float dt) = 0;

  // Both reset everything but the class type, the side and the sub-kind.
  bool onInit(int id);
  void onReset(int id);
  void onRelease() {}
  // The hero calls it when revived.
  void onRecover() {}
  // The displacement of one step of dt; nothing moves or counts down unless the action type is 0.
  engine::Vec2 onRun(float dt);
  // The same integration whatever the action type.
  MoveStep countMove(float dt);
  // The engine rotation (degrees clockwise) of a picture drawn pointing up, turned to the heading.
  static float angleToRotate(float heading) { return 90 - heading; }
  static float rotateToAngle(float rotation) { return 90 - rotation; }

  AccelerationEndCallback accelerationEndCallback;

 protected:
  // Entities are destroyed through their node.
  ~OrvoRef() = default;

 private:
  void reset(int id);

  int32_t _actionType = -1;
  int32_t _resType = -1;
  int32_t _resId = -1;
  int32_t _model = 0;
  int32_t _classType = CLASS_REF;
  int32_t _group = 0;
  int32_t _state = STATE_RESET;
  int32_t _actionState = 0;
  int32_t _type = 0;
  int32_t _id = -1;
  float _angle = 0;
  float _rotate = 0;
  float _v = 0;
  float _a = 0;
  float _angleA = 0;
  float _atime = 0;
  float _atimeRec = 0;
  float _angleAtime = 0;
  float _angleAtimeRec = 0;
};

}  // namespace orvo
