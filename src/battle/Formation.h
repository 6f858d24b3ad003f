#pragma once

#include "battle/RootNode.h"
#include "engine/base/Value.h"

namespace engine {
class TmxMap;
}

namespace orvo {

// One wave: after its emit delay it sends its enemies one by one, or all at once, from its
// start position along its spacing, each with the wave's three scripts. Not a node of the scene.
class Formation : public RootNode {
 public:
  Formation();

  void onUpdate(float dt) override;

  virtual float getSpaceX() const { return _spaceX; }
  virtual void setSpaceX(float v) { _spaceX = v; }
  virtual float getSpaceY() const { return _spaceY; }
  virtual void setSpaceY(float v) { _spaceY = v; }
  virtual int32_t getEmitCount() const { return _emitCount; }
  virtual void setEmitCount(int32_t v) { _emitCount = v; }
  virtual float getEmitDelay() const { return _emitDelay; }
  virtual void setEmitDelay(float v) { _emitDelay = v; }
  virtual float getEmitSpeed() const { return _emitSpeed; }
  virtual void setEmitSpeed(float v) { _emitSpeed = v; }
  virtual int32_t getEmitType() const { return _emitType; }
  virtual void setEmitType(int32_t v) { _emitType = v; }
  virtual int32_t getEnterPath() const { return _enterPath; }
  virtual void setEnterPath(int32_t v) { _enterPath = v; }
  virtual float getEnterDuration() const { return _enterDuration; }
  virtual void setEnterDuration(float v) { _enterDuration = v; }
  virtual float getEnterDelay() const { return _enterDelay; }
  virtual void setEnterDelay(float v) { _enterDelay = v; }
  virtual int32_t getRunLoop() const { return _runLoop; }
  virtual void setRunLoop(int32_t v) { _runLoop = v; }
  virtual int32_t getRunPath() const { return _runPath; }
  virtual void setRunPath(int32_t v) { _runPath = v; }
  virtual float getRunDelay() const { return _runDelay; }
  virtual void setRunDelay(float v) { _runDelay = v; }
  virtual float getRunDelaySpeed() const { return _runDelaySpeed; }
  virtual void setRunDelaySpeed(float v) { _runDelaySpeed = v; }
  virtual float getRunDuration() const { return _runDuration; }
  virtual void setRunDuration(float v) { _runDuration = v; }
  virtual int32_t getEnterAM() const { return _enterAM; }
  virtual void setEnterAM(int32_t v) { _enterAM = v; }
  virtual int32_t getRunAM() const { return _runAM; }
  virtual void setRunAM(int32_t v) { _runAM = v; }
  virtual engine::Size getFormSpace() const { return _formSpace; }
  virtual void setFormSpace(const engine::Size& v) { _formSpace = v; }
  virtual int32_t getEnemyID() const { return _enemyId; }
  virtual void setEnemyID(int32_t v) { _enemyId = v; }
  virtual int32_t getFormCount() const { return _formCount; }
  virtual void setFormCount(int32_t v) { _formCount = v; }
  virtual int32_t getFormIndex() const { return _formIndex; }
  virtual void setFormIndex(int32_t v) { _formIndex = v; }
  virtual int32_t getIndex() const { return _index; }
  virtual void setIndex(int32_t v) { _index = v; }
  virtual float getEnterInterval() const { return _enterInterval; }
  virtual void setEnterInterval(float v) { _enterInterval = v; }

  // From one object of the wave map, with the tier applied to the enemy id: an ordinary enemy
  // of a tier past the last of the enemy maps takes the last. False (logged) when the object
  // lacks a property; `map` names the file.
  bool initFormation(const engine::ValueMap& properties, int tier, const engine::TmxMap* map = nullptr);
  // Waits for the emit delay, then sends.
  void onStart();
  // One enemy of the wave at the point, counted as emitted; nothing without a battle model.
  void createEnemy(const engine::Vec2& point);
  // One step of the interval sending: the next enemy, or complete when all are out.
  void emitLogic();
  // An enemy at the current index, which stays where it is. Not used by the battle.
  void onEmit();
  bool isComplete() const { return getState() == STATE_COMPLETE; }
  void splitEnemyInfo(const std::string&) {}
  void delayStart(float) {}

 private:
  // The start position plus the spacing times the enemy's index.
  engine::Vec2 placeOf(int index) const;

  float _intervalTimer = 0;
  float _delayTimer = 0;
  float _spaceX = 0;
  float _spaceY = 0;
  int32_t _emitCount = 0;
  float _emitDelay = 0;
  float _emitSpeed = 0;
  int32_t _emitType = 0;
  int32_t _enterPath = 0;
  float _enterDuration = 0;
  float _enterDelay = 0;
  int32_t _runLoop = 0;
  int32_t _runPath = 0;
  float _runDelay = 0;
  float _runDelaySpeed = 0;
  float _runDuration = 0;
  int32_t _enterAM = 0;
  int32_t _runAM = 0;
  engine::Size _formSpace;
  int32_t _enemyId = 0;
  int32_t _formCount = 0;
  int32_t _formIndex = 0;
  int32_t _index = 0;
  float _enterInterval = 0;
};

}  // namespace orvo
