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
  // A wave done with, as a new one, for the next object of the map; its texts keep their room.
  void renew();

  virtual float getSpaceX() const { return _f.spaceX; }
  virtual void setSpaceX(float v) { _f.spaceX = v; }
  virtual float getSpaceY() const { return _f.spaceY; }
  virtual void setSpaceY(float v) { _f.spaceY = v; }
  virtual int32_t getEmitCount() const { return _f.emitCount; }
  virtual void setEmitCount(int32_t v) { _f.emitCount = v; }
  virtual float getEmitDelay() const { return _f.emitDelay; }
  virtual void setEmitDelay(float v) { _f.emitDelay = v; }
  virtual float getEmitSpeed() const { return _f.emitSpeed; }
  virtual void setEmitSpeed(float v) { _f.emitSpeed = v; }
  virtual int32_t getEmitType() const { return _f.emitType; }
  virtual void setEmitType(int32_t v) { _f.emitType = v; }
  virtual int32_t getEnterPath() const { return _f.enterPath; }
  virtual void setEnterPath(int32_t v) { _f.enterPath = v; }
  virtual float getEnterDuration() const { return _f.enterDuration; }
  virtual void setEnterDuration(float v) { _f.enterDuration = v; }
  virtual float getEnterDelay() const { return _f.enterDelay; }
  virtual void setEnterDelay(float v) { _f.enterDelay = v; }
  virtual int32_t getRunLoop() const { return _f.runLoop; }
  virtual void setRunLoop(int32_t v) { _f.runLoop = v; }
  virtual int32_t getRunPath() const { return _f.runPath; }
  virtual void setRunPath(int32_t v) { _f.runPath = v; }
  virtual float getRunDelay() const { return _f.runDelay; }
  virtual void setRunDelay(float v) { _f.runDelay = v; }
  virtual float getRunDelaySpeed() const { return _f.runDelaySpeed; }
  virtual void setRunDelaySpeed(float v) { _f.runDelaySpeed = v; }
  virtual float getRunDuration() const { return _f.runDuration; }
  virtual void setRunDuration(float v) { _f.runDuration = v; }
  virtual int32_t getEnterAM() const { return _f.enterAM; }
  virtual void setEnterAM(int32_t v) { _f.enterAM = v; }
  virtual int32_t getRunAM() const { return _f.runAM; }
  virtual void setRunAM(int32_t v) { _f.runAM = v; }
  virtual engine::Size getFormSpace() const { return _f.formSpace; }
  virtual void setFormSpace(const engine::Size& v) { _f.formSpace = v; }
  virtual int32_t getEnemyID() const { return _f.enemyId; }
  virtual void setEnemyID(int32_t v) { _f.enemyId = v; }
  virtual int32_t getFormCount() const { return _f.formCount; }
  virtual void setFormCount(int32_t v) { _f.formCount = v; }
  virtual int32_t getFormIndex() const { return _f.formIndex; }
  virtual void setFormIndex(int32_t v) { _f.formIndex = v; }
  virtual int32_t getIndex() const { return _f.index; }
  virtual void setIndex(int32_t v) { _f.index = v; }
  virtual float getEnterInterval() const { return _f.enterInterval; }
  virtual void setEnterInterval(float v) { _f.enterInterval = v; }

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

  // What a wave of the map sets and what sending changes: a kept wave starts from these afresh.
  struct Fields {
    float intervalTimer = 0;
    float delayTimer = 0;
    float spaceX = 0;
    float spaceY = 0;
    int32_t emitCount = 0;
    float emitDelay = 0;
    float emitSpeed = 0;
    int32_t emitType = 0;
    int32_t enterPath = 0;
    float enterDuration = 0;
    float enterDelay = 0;
    int32_t runLoop = 0;
    int32_t runPath = 0;
    float runDelay = 0;
    float runDelaySpeed = 0;
    float runDuration = 0;
    int32_t enterAM = 0;
    int32_t runAM = 0;
    engine::Size formSpace;
    int32_t enemyId = 0;
    int32_t formCount = 0;
    int32_t formIndex = 0;
    int32_t index = 0;
    float enterInterval = 0;
  };
  Fields _f;
};

}  // namespace orvo
