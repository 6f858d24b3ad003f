#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/EntityHandle.h"
#include "battle/OrvoRef.h"
#include "engine/effects/MotionStreak.h"
#include "engine/scene/Node.h"

struct ShootInfo;

namespace engine {
class DrawNode;
class PhysicsBody;
class SkeletonAnimation;
class Sprite;
class TmxMap;
namespace ui {
class ImageView;
class LoadingBar;
}  // namespace ui
}  // namespace engine

namespace orvo {

class GameModel;
class PoolManager;

// Base of every battle entity: an engine node with its OrvoRef. It carries the models (picture,
// frame animation, skeleton, motion streak), the fight values, the owner and target, the motion
// scripts, the pool it came from and the life cycle that lets pooled entities live again.
//
// Owner, targets and referenced entities are handles: once the entity they name has been
// recycled or destroyed they read as null, so nothing reads an entity that went back to its
// pool, or that pruning freed.
class RootNode : public engine::Node, public OrvoRef {
 public:
  using CompleteCallback = std::function<void(int, int)>;

  RootNode();
  ~RootNode() override;

  // Engine node operations. Every position change, the frames of move actions included, goes
  // through setPosition(x, y).
  bool init() override { return Node::init(); }
  void setPosition(const engine::Vec2& position) override { setPosition(position.x, position.y); }
  virtual void setPosition(float x, float y);
  void onEnter() override;
  // Leaving the stage for any reason gives a pooled entity back to its pool.
  void onExit() override;
  // The node's own actions and timers, its motion streak and its particle follower.
  void pause() override;
  void resume() override;

  // Fields.
  virtual GameModel* getGameModel() const { return _gameModel; }
  virtual void setGameModel(GameModel* model) { _gameModel = model; }
  virtual engine::Vec2 getMotionStreakOrigin() const { return _motionStreakOrigin; }
  virtual void setMotionStreakOrigin(const engine::Vec2& origin) { _motionStreakOrigin = origin; }
  virtual int32_t getMoveMode() const { return _moveMode; }
  virtual void setMoveMode(int32_t mode) { _moveMode = mode; }
  virtual float getShootspeed() const { return _shootspeed; }
  virtual void setShootspeed(float speed) { _shootspeed = speed; }
  virtual bool getAutoRotate() const { return _autoRotate; }
  virtual void setAutoRotate(bool rotate) { _autoRotate = rotate; }
  virtual bool getFirstInScene() const { return _firstInScene; }
  virtual void setFirstInScene(bool inScene) { _firstInScene = inScene; }
  virtual engine::Sprite* getSpriteModel() const { return _spriteModel; }
  virtual void setSpriteModel(engine::Sprite* sprite) { _spriteModel = sprite; }
  virtual engine::MotionStreak* getMotionStreakModel() const { return _motionStreakModel.get(); }
  virtual void setMotionStreakModel(engine::MotionStreak* streak) { _motionStreakModel = streak; }
  virtual engine::SkeletonAnimation* getSpineAnimation() const { return _spineAnimation; }
  virtual void setSpineAnimation(engine::SkeletonAnimation* skeleton) { _spineAnimation = skeleton; }
  // Set while the entity is out of a pool.
  virtual PoolManager* getPoolManager() const { return _poolManager; }
  virtual void setPoolManager(PoolManager* pools) { _poolManager = pools; }
  virtual int64_t getAtk() const { return _atk; }
  virtual void setAtk(int64_t atk) { _atk = atk; }
  virtual int64_t getHp() const { return _hp; }
  virtual void setHp(int64_t hp) { _hp = hp; }
  virtual int32_t get_Armor() const { return _armor; }
  virtual void set_Armor(int32_t armor) { _armor = armor; }
  virtual int32_t getLv() const { return _lv; }
  virtual void setLv(int32_t lv) { _lv = lv; }
  virtual int64_t getHpAll() const { return _hpAll; }
  virtual void setHpAll(int64_t hp) { _hpAll = hp; }
  virtual RootNode* getOwner() const { return _owner.get(); }
  virtual void setOwner(RootNode* owner) { _owner = owner; }
  virtual engine::DrawNode* getDrawNode() const { return _drawNode; }
  virtual void setDrawNode(engine::DrawNode* node) { _drawNode = node; }
  virtual engine::ui::LoadingBar* getBloodBar() const { return _bloodBar; }
  virtual void setBloodBar(engine::ui::LoadingBar* bar) { _bloodBar = bar; }
  virtual engine::ui::ImageView* getBloodBG() const { return _bloodBG; }
  virtual void setBloodBG(engine::ui::ImageView* background) { _bloodBG = background; }
  virtual int32_t getRunPathIndex() const { return _runPathIndex; }
  virtual void setRunPathIndex(int32_t index) { _runPathIndex = index; }
  virtual float getScanningR() const { return _scanningR; }
  virtual void setScanningR(float radius) { _scanningR = radius; }
  virtual float getDestoryR() const { return _destoryR; }
  virtual void setDestoryR(float radius) { _destoryR = radius; }
  // Null once the target has been recycled or destroyed.
  virtual RootNode* getTargetRootNode() const { return _targetRootNode.get(); }
  virtual void setTargetRootNode(RootNode* target) { _targetRootNode = target; }
  virtual RootNode* getTrackRootNode() const { return _trackRootNode.get(); }
  virtual void setTrackRootNode(RootNode* node) { _trackRootNode = node; }
  virtual bool getIsTrack() const { return _isTrack; }
  virtual void setIsTrack(bool track) { _isTrack = track; }
  virtual bool getInvincible() const { return _invincible; }
  virtual void setInvincible(bool invincible) { _invincible = invincible; }
  // 3 spin, 4 face the way it moves, 5 face it only in free flight.
  virtual int32_t getRotateType() const { return _rotateType; }
  virtual void setRotateType(int32_t type) { _rotateType = type; }
  // The heading of the last move of at least 2 points.
  virtual float getAngleRecord() const { return _angleRecord; }
  virtual void setAngleRecord(float degrees) { _angleRecord = degrees; }
  virtual RootNode* getBeTrackRootNode() const { return _beTrackRootNode.get(); }
  virtual void setBeTrackRootNode(RootNode* node) { _beTrackRootNode = node; }
  virtual bool getUseEmitAngle() const { return _useEmitAngle; }
  virtual void setUseEmitAngle(bool use) { _useEmitAngle = use; }
  virtual engine::TmxMap* getTmxdata() const { return _tmxdata; }
  virtual void setTmxdata(engine::TmxMap* map) { _tmxdata = map; }
  virtual const std::string& getEnterInfo() const { return _enterInfo; }
  virtual void setEnterInfo(const std::string& info) { _enterInfo = info; }
  virtual const std::string& getExitInfo() const { return _exitInfo; }
  virtual void setExitInfo(const std::string& info) { _exitInfo = info; }
  virtual const std::string& getPlayInfo() const { return _playInfo; }
  virtual void setPlayInfo(const std::string& info) { _playInfo = info; }

  // One battle step: free flight and the timed pause of the actions.
  void onUpdate(float dt) override;
  // Resets the per-life fields, then OrvoRef's; the state is then 0.
  virtual bool onInit(int id);
  virtual void onReset(int id);
  virtual void onRelease() { OrvoRef::onRelease(); }
  virtual void onDestroy() { setState(STATE_DESTROYED); }
  // Gives the entity back to its pool; nothing for an entity that is not out of one.
  virtual void recycle();
  virtual void reuse() {}
  // Clears the scripts, the transform and the blood bar, destroys the referenced entities and
  // resets OrvoRef with the same id.
  virtual void reset();
  // Sides; bullets, lasers and pickups take the weapons' physics group.
  void setGroup(int32_t group) override;
  virtual void setPhysicsGroup(int32_t group);

  // Models, added at z 1. The node takes the picture's size and centres it.
  virtual void initSprite(const std::string& file);
  virtual void initPlistSprite(const std::string& frameName);
  // "format*first*count*delay": frames looping forever.
  virtual void initSpriteFrames(const std::string& info);
  // The path without its extension: "%s.skel" and "%s.atlas".
  virtual void initSpine(const std::string& path);
  // Wears the skeleton as its model, sized to it, as initSpine does with a new one.
  void wearSpine(engine::SkeletonAnimation* skeleton);
  // A pooled entity that comes back as the kind of its last life puts that life's skeleton back
  // on, started afresh when asked; false when it kept none.
  bool wearSpareSkeleton(bool afresh);
  // Lets go of the skeleton kept for the next life when it is of the file.
  bool dropSpareSkeleton(const std::string& file);
  // "fade*minimum segment*stroke"; the streak lives in the battle model's layer.
  virtual void initMotionStreak(const std::string& texture, const std::string& info);
  virtual void initStreakFollows() {}
  virtual void initSpriteFrame(const std::string& frameName);
  // Kind 0 skeleton, 1 image file, 2 sprite frame; other kinds make no model.
  virtual void equipModel(const std::string& name, int kind);
  // Only in a scene with a physics world; anywhere else the node is left without a body.
  virtual void setPhysicsBody(engine::PhysicsBody* body);

  // Whether the bounding box, or the position, lies outside the visible area.
  virtual bool isOutScreen() const;
  virtual bool isPointOutScreen() const;
  virtual void drawDebug() {}
  virtual void pathCallback() {}
  virtual void toFitTarget(RootNode* /*node*/, int /*mode*/, const engine::Vec2& /*point*/) {}

  // Hit points, in whole numbers so that a hit on a large HP is never rounded away: negative
  // damage heals, up to the maximum.
  virtual void beHurt(int64_t damage);
  virtual void addBlood(int64_t amount);
  virtual float bloodPercent() const;
  virtual void StartListener(int /*track*/) {}
  virtual void EndListener(int /*track*/) {}
  virtual void CompleteListener(int /*track*/, int /*loopCount*/) {}
  // Only in a scene with a physics world.
  virtual void initBloodBar(const engine::Vec2& position, float scale);
  // The same with the parts of an earlier bar, when there are both.
  void initBloodBar(const engine::Vec2& position, float scale, engine::ui::ImageView* keptBackground,
                    engine::ui::LoadingBar* keptBar);
  virtual void updateBloodBar();
  virtual int64_t getFC() const;

  virtual bool isRecycle() const { return getState() == STATE_FINISHED; }
  virtual bool isDestory() const { return getState() == STATE_DESTROYED; }
  virtual bool isActive() const { return getState() == STATE_ACTIVE && isVisible(); }
  // This node lies within the other's scanning radius, or destroy radius (the other active).
  virtual bool inScanning(const RootNode* other) const;
  virtual bool inDestoryR(const RootNode* other) const;

  // Headings toward a target.
  virtual void moveTo(const RootNode* target);
  // Turns by at most 5 degrees.
  virtual void angleTo(const RootNode* target);
  virtual void rotateTo(const RootNode* target);
  // Stretches the node along y from here to the target.
  virtual void rotateAndScaleTo(const RootNode* target);
  virtual void initRotateAction();
  // Tag 1001; the entity flies by the action while it runs.
  virtual void initEmitAction(const ShootInfo& info);
  virtual bool isEmitAction() const;
  virtual void emitActionCallback();
  virtual void motionStreakVisibaleCallback();
  // 0 or less pauses until resumeAction.
  virtual void pauseAction(float seconds);
  virtual void resumeAction(float ignored);
  // What is left of a timed pause of the actions; 0 when they are not paused that way.
  float getPauseActionTime() const { return _pauseActionTime; }

  // Entities this one answers for: resetting it destroys them.
  virtual void addRefrenceRootNode(RootNode* node);
  virtual void removeRefrenceRootNode(RootNode* node);
  virtual void removeAllRefrenceRootNode();
  // The turn from `current` to `target`: a - b or a + 360 - b, whichever is smaller.
  virtual float countDifferAngle(float target, float current) const;

  // A timed acceleration with its end callback; the sign is the caller's.
  void speedUp(float duration, float acceleration, const AccelerationEndCallback& callback);
  void speedDown(float duration, float acceleration, const AccelerationEndCallback& callback);
  void startPath() {}

  // The slot of this entity's handles.
  uint32_t getHandleSlot() const { return _handleSlot; }
  // Where the entity's pool keeps it, so that giving it back needs no search.
  struct PoolPlace {
    static constexpr size_t kNotInUse = SIZE_MAX;
    size_t inUse = kNotInUse;  // its place among the pool's entities in use
    bool idle = false;
  };
  PoolPlace& poolPlace() { return _poolPlace; }
  // The one-shot notification of a boss's phase change.
  CompleteCallback completeCallback;

 protected:
  // Keeps its skeleton for its next life, off the tree: at a recycle, before the children go.
  void setSkeletonAside();
  // The heading from this node's world anchor to the target's, in 0 to 360.
  float headingTo(const RootNode* target) const;
  // Hides the model fields and lets go of the streak (it is removed from the layer).
  void forgetModels();
  // Runs a motion script ("delay*path*duration*ease*repeat[*sixth]", tag 1002) that ends in
  // the call.
  void runScript(const std::string& info, std::function<void()> end);

  engine::RefPtr<engine::SkeletonAnimation> _spareSkeleton;

 private:
  std::vector<EntityHandle> _refrenceRootNodes;
  float _pauseActionTime = 0;
  bool _nodePaused = false;
  GameModel* _gameModel = nullptr;
  engine::Vec2 _motionStreakOrigin;
  int32_t _moveMode = 0;
  float _shootspeed = 0;
  bool _autoRotate = false;
  bool _firstInScene = false;
  engine::Sprite* _spriteModel = nullptr;
  engine::RefPtr<engine::MotionStreak> _motionStreakModel;
  engine::SkeletonAnimation* _spineAnimation = nullptr;
  PoolManager* _poolManager = nullptr;
  int64_t _atk = 0;
  int64_t _hp = 0;
  int32_t _armor = 0;
  int32_t _lv = 0;
  int64_t _hpAll = 0;
  EntityHandle _owner;
  engine::DrawNode* _drawNode = nullptr;
  engine::ui::LoadingBar* _bloodBar = nullptr;
  engine::ui::ImageView* _bloodBG = nullptr;
  int32_t _runPathIndex = 0;
  float _scanningR = 0;
  float _destoryR = 0;
  EntityHandle _targetRootNode;
  EntityHandle _trackRootNode;
  bool _isTrack = false;
  bool _invincible = false;
  int32_t _rotateType = 0;
  float _angleRecord = 0;
  EntityHandle _beTrackRootNode;
  bool _useEmitAngle = false;
  engine::TmxMap* _tmxdata = nullptr;
  std::string _enterInfo;
  std::string _exitInfo;
  std::string _playInfo;
  uint32_t _handleSlot;
  PoolPlace _poolPlace;
};

}  // namespace orvo
