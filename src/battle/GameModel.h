#pragma once

#include <array>
#include <vector>

#include "battle/EffectSpares.h"
#include "battle/EntityHandle.h"
#include "core/data/SessionModel.h"
#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
class ParticleSystem;
class SkeletonAnimation;
struct PhysicsContact;
struct Touch;
}  // namespace engine

namespace orvo {

class Bomb;
class Bullet;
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
//
// The lists name their entities by handle, in the order they were registered: an entity that
// went back to its pool behind the model's back (it left the stage) drops out of its list
// unseen, and one that pruning freed is never read. GameModel.cpp holds registration, set-up and
// tear-down, GameModel_Step.cpp the step, GameModel_Flow.cpp the flow, GameModel_Effects.cpp the
// effects the model draws.
class GameModel : public engine::Layer, public SessionModel {
 public:
  using Entities = std::vector<EntityHandle>;

  // Null when the model's init or onInit fails.
  template <typename Model>
  static Model* create(int id) {
    auto* model = engine::create<Model>();
    return model && model->onInit(id) ? model : nullptr;
  }

  GameModel();
  ~GameModel() override;
  bool init() override;
  void onEnter() override;
  // Resets the waves and every entity: nothing is dropped or scored.
  void onExit() override;
  // The layer, then the hero, each enemy, enemy bullet, pickup and hero bullet; lasers are
  // left to their launchers.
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
  // Builds the hero; false when it cannot be built.
  virtual bool onInit(int id);
  virtual void gotoSuc();
  virtual void gotoRevive();
  virtual void gotoFail();
  virtual void startGame();
  // The first active entity of the list within the tracker's scanning radius.
  virtual RootNode* findTrackTarget(RootNode* tracker, const Entities& candidates);
  // The hit effect of a bullet at the contact's point.
  virtual void addDestoryEff(RootNode* node, const engine::PhysicsContact& contact);
  // Kinds 0 to 9.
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
  // Skeletons that pickups and enemies let go when they come back as another kind, for the next
  // one that wears a skeleton of that file. `path` is what the skeleton was made from, for the
  // more made ahead at a new peak of the file.
  void keepSkeleton(engine::SkeletonAnimation* skeleton, const std::string& path);
  engine::SkeletonAnimation* takeKeptSkeleton(const std::string& file);
  virtual void nextFormation() {}
  virtual void HeroPlaneDestoryEff();
  virtual HeroPlane* createPlaneAll(int) { return nullptr; }
  virtual void dropChangeProps(const engine::Vec2& point);
  virtual void resetGame() {}

  // The hero's remaining HP in percent; 0 without a hero.
  int getPlaneHPRate() const override;
  // One battle step.
  void onUpdate(float dt);
  void onReset() {}
  void onRelease() {}
  // true only forgets the hero; false finishes and removes every listed entity.
  void reset(bool forgetHeroOnly);
  // Lists the entity by its kind and adds it to the layer; a null one, or one with a parent, is
  // ignored.
  void addRootNode(RootNode* node);
  // The removal rule, for an entity already taken out of its list.
  void removeRootNode(RootNode* node);
  // Not used by the battle, which registers bullets through addRootNode.
  void addBullet(Bullet* bullet);
  void removeBullet(Bullet* bullet);
  // Null unless the tracker is on the hero's side.
  RootNode* findTrackTarget(RootNode* tracker, bool random);
  RootNode* findTrackTargetRandom(RootNode* tracker, const Entities& candidates);
  // The hero's fly-in and fly-out, with the action run at their end.
  void enterPlane(engine::Action* done);
  void exitPlane(engine::Action* done);
  // Neither changes a destroyed hero.
  void resumeHeroPlane();
  void pauseHeroPlane();
  // The layer's own listeners, while the layer itself stays paused.
  void resumeEvent() override;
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
  // Calls visit(RootNode&) on every listed entity that is still alive: enemy bullets, pickups,
  // enemies, hero bullets, lasers, each list in its order.
  template <typename Visit>
  void forEachListed(const Visit& visit) const;

 protected:
  // The first finger down drags the hero: its moves go to onTouchMoved.
  void listenToTouches();
  // The touch of the first finger down moves the hero by its movement.
  virtual void onTouchMoved(const engine::Touch& touch);
  // Makes the hero the model's, on the hero's side, at its place below the screen.
  void placeHero(HeroPlane* hero);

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

 private:
  // What a pass does with an entity it has visited.
  enum class Visited { Kept, Removed };
  // Visits the entities listed when the pass starts, front to back. One the visit removes
  // leaves the list, which keeps its order; one appended during the pass waits for the next.
  template <typename Visit>
  void runPass(Entities& list, const Visit& visit);
  void stepEnemyBullets(float dt);
  void stepProps(float dt);
  void stepEnemies(float dt);
  void stepHeroBullets(float dt);
  Entities* listOf(const RootNode& node);
  // An effect of the file, as new: an idle one played before, else one made now.
  engine::ParticleSystem* replayParticle(const std::string& file);
  engine::SkeletonAnimation* replaySkeleton(const std::string& path);
  Bomb* replayExplosion(const std::string& format, int frames);
  bool hasListed(const Entities& list) const;
  RootNode* pickRandomly(RootNode* tracker, const Entities& candidates);

  // The finger that drags the hero, or none.
  int _dragFinger = -1;
  // The random search's copy of a list, kept so that the search allocates nothing.
  Entities _searchCopy;
  // The hit effects by kind; one that is over has left the layer and is used again.
  std::array<std::vector<engine::RefPtr<engine::ParticleSystem>>, 10> _hitEffects;
  // Pickup and kill particles, pickup skeletons and kill explosions, each played as if new.
  EffectSpares<engine::ParticleSystem> _particles;
  EffectSpares<engine::SkeletonAnimation> _pickupSkeletons;
  EffectSpares<Bomb> _explosions;
  EffectSpares<engine::SkeletonAnimation> _keptSkeletons;
};

template <typename Visit>
void GameModel::forEachListed(const Visit& visit) const {
  for (const Entities* list : {&_enemyBullets, &_props, &_enemies, &_heroBullets, &_lasers}) {
    for (const EntityHandle& handle : *list) {
      if (RootNode* node = handle.get()) visit(*node);
    }
  }
}

}  // namespace orvo
