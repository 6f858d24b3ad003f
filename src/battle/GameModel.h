#pragma once

#include <vector>

#include "battle/EntityHandle.h"
#include "core/data/SessionModel.h"
#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
class SkeletonAnimation;
struct PhysicsContact;
}  // namespace engine

namespace orvo {

class EnemyPlane;
class HeroPlane;
class Prop;
class RootNode;

enum GAME_MODEL_STATE : int {
  MODEL_CONSTRUCTED = -1,
  MODEL_RUNNING = 0,  // the wave, hero-death and boss checks run only then
  MODEL_FAILED = 8,
  MODEL_WON = 11,
};

// The battle controller: a layer that holds the hero and the lists of every other entity in
// play and runs one fixed step of the battle when the scene asks, with the battle's flow on top
// (start, waves, boss, kills and drops, pickups, power-ups, skill, revive, victory, defeat).
class GameModel : public engine::Layer, public SessionModel {
 public:
  using Entities = std::vector<RootNode*>;

  // Null when the model's init or onInit fails.
  template <typename Model>
  static Model* create(int id) {
    auto* model = engine::create<Model>();
    return model && model->onInit(id) ? model : nullptr;
  }

  GameModel();
  ~GameModel() override;
  bool init() override { return Layer::init(); }
  void onEnter() override;
  // Resets the waves and every entity: nothing is dropped or scored.
  void onExit() override;
  void pause() override;
  void resume() override;

  virtual int getState() const { return _state; }
  virtual void setState(int state) { _state = state; }
  // The boss on stage, from its arrival until it dies.
  virtual EnemyPlane* getBoss() const;
  virtual void setBoss(EnemyPlane* boss);
  virtual bool getChanging() const { return _changing; }
  virtual void setChanging(bool changing) { _changing = changing; }
  virtual int getbgMusic() const { return _bgMusic; }
  virtual void setbgMusic(int music) { _bgMusic = music; }
  virtual engine::DrawNode* getDrawNode() const { return _drawNode; }
  virtual void setDrawNode(engine::DrawNode* node) { _drawNode = node; }
  // Builds the hero.
  virtual bool onInit(int id);
  virtual void gotoSuc();
  virtual void gotoRevive();
  virtual void gotoFail();
  virtual void startGame();
  // The first active entity of the list within the tracker's scanning radius.
  virtual RootNode* findTrackTarget(RootNode* tracker, const Entities& candidates);
  virtual void addDestoryEff(RootNode* node, const engine::PhysicsContact& contact);
  virtual void addBombParticle(int kind, const engine::Vec2& point);
  void changePlane(int) override {}
  virtual void changeWingman(int) {}
  virtual void changeMissile(int) {}
  virtual void changeArmor(int) {}
  virtual void powerUpPlane();
  virtual void S_powerUpPlane(float seconds);
  virtual void initBossInfo(EnemyPlane* boss);
  virtual void addWarningEff();
  virtual void initBossInfoFinish();
  virtual void CompleteListener(int, int) {}
  virtual void addPropPickupEffect(Prop* prop);
  virtual void nextFormation() {}
  virtual void HeroPlaneDestoryEff();
  virtual HeroPlane* createPlaneAll(int) { return nullptr; }
  virtual void dropChangeProps(const engine::Vec2& point);
  virtual void resetGame() {}

  // The hero's remaining HP in percent.
  int getPlaneHPRate() const override;
  // One battle step.
  void onUpdate(float dt);
  void onReset() {}
  void onRelease() {}
  // true only forgets the hero; false finishes and removes every listed entity.
  void reset(bool forgetHeroOnly);
  // Lists the entity by its kind and adds it to the layer; one with a parent is ignored.
  void addRootNode(RootNode* node);
  void removeRootNode(RootNode* node);
  RootNode* findTrackTarget(RootNode* tracker, bool random);
  RootNode* findTrackTargetRandom(RootNode* tracker, const Entities& candidates);
  void enterPlane(engine::Action* done);
  void exitPlane(engine::Action* done);
  void resumeHeroPlane();
  void pauseHeroPlane();
  // The layer's own touch and event listeners.
  void resumeEvent() override {}
  void revivePlane();
  void useSkill();
  void onBossChange();
  void createProps(RootNode* node);
  void onCollisionProp(RootNode* node);
  int randomPropID() const;

  HeroPlane* getHeroPlane() const { return _hero; }
  const Entities& getEnemyBullets() const { return _enemyBullets; }
  const Entities& getProps() const { return _props; }
  const Entities& getEnemies() const { return _enemies; }
  const Entities& getHeroBullets() const { return _heroBullets; }
  const Entities& getLasers() const { return _lasers; }

 protected:
  engine::SkeletonAnimation* _warningEffect = nullptr;
  int _state = MODEL_CONSTRUCTED;
  HeroPlane* _hero = nullptr;
  Entities _enemyBullets;
  Entities _props;
  Entities _enemies;
  Entities _heroBullets;
  Entities _lasers;
  // Bosses are pooled enemies.
  EntityHandle _boss;
  bool _changing = false;
  int _bgMusic = 0;
  engine::DrawNode* _drawNode = nullptr;
};

}  // namespace orvo
