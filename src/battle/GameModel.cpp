/*
 * Keeps the layer's children and the entity lists in step. onInit builds the hero, places it and
 * then equips it; other entities enter through addRootNode, which lists them by kind and adds them
 * to the layer. They leave through removeRootNode, which expects its caller to have taken them off
 * their list first, as reset does. A handle may outlive its entity's time in play, so each loop
 * over a list checks it for null.
 */
#include "battle/GameModel.h"

#include <algorithm>

#include "battle/Bomb.h"
#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

// Room for a busy screen, so that registering during a battle does not allocate.
constexpr size_t kListCapacity = 256;

constexpr int kHeroZ = 8;
constexpr float kHeroStartX = 540;
constexpr float kHeroStartY = -400;

int zOrderOf(const RootNode& node) {
  switch (node.getClassType()) {
    case CLASS_BULLET:
      // Hero bullets are drawn over enemy bullets, and both over enemies at 3; all of them stay
      // under the hero at 8.
      return node.getGroup() == GROUP_HERO ? 5 : 4;
    case CLASS_LASER:
      return 5;
    case CLASS_ENEMY:
      return 3;
    case CLASS_PROP:
      return 6;
    default:
      return 2;
  }
}

}  // namespace

GameModel::GameModel() {
  // A starting size, not a limit: a 257th entity makes the list reallocate.
  for (Entities* list : {&_enemyBullets, &_props, &_enemies, &_heroBullets, &_lasers, &_searchCopy})
    list->reserve(kListCapacity);
}

GameModel::~GameModel() = default;

bool GameModel::init() { return Layer::init(); }

void GameModel::onEnter() { Layer::onEnter(); }

void GameModel::onExit() {
  Layer::onExit();
  FormationManager::getInstance()->reset();
  reset(false);
}

void GameModel::pause() {
  Layer::pause();
  if (_hero) _hero->pause();
  // resume must go through the same lists, or an entity paused here would stay frozen.
  for (Entities* list : {&_enemies, &_enemyBullets, &_props, &_heroBullets}) {
    for (const EntityHandle& handle : *list) {
      if (RootNode* node = handle.get()) node->pause();
    }
  }
}

void GameModel::resume() {
  Layer::resume();
  if (_hero) _hero->resume();
  for (Entities* list : {&_enemies, &_enemyBullets, &_props, &_heroBullets}) {
    for (const EntityHandle& handle : *list) {
      if (RootNode* node = handle.get()) node->resume();
    }
  }
}

void GameModel::resumeEvent() { resumeListeners(); }

// The cast holds because setBoss, the way in for a boss, takes only an EnemyPlane. Null also once
// the handle no longer finds its entity.
EnemyPlane* GameModel::getBoss() const { return static_cast<EnemyPlane*>(_boss.get()); }
void GameModel::setBoss(EnemyPlane* boss) { _boss = boss; }

// The id is ignored: the plane comes from the equipped one, and its own record supplies the
// wingman, missile and armor.
bool GameModel::onInit(int) {
  listenToTouches();
  const int plane = flyablePlane(GameManager::getInstance()->getEquipPlane());
  const UD_Equip record = UserDefaultDB::getInstance()->getPlane(plane);
  HeroPlane* hero = GameFactory::getInstance()->producePlaneByID(plane);
  if (!hero) return false;
  placeHero(hero);
  hero->equipWingman(record.wingman);
  hero->equipMissile(record.missile);
  hero->equipArmor(record.armor, false);
  return true;
}

void GameModel::listenToTouches() {
  listeners().touch.onBegan = [this](const Touch& touch) {
    // A second finger does not take over. With finger 0 dragging, finger 1 is accepted but moves
    // nothing, even after 0 lifts; only a new touch can drag then.
    if (_dragFinger < 0) _dragFinger = touch.id;
    return true;
  };
  listeners().touch.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
  // Serves cancelled touches too: if one kept its id here, no later finger could drag the hero.
  const auto lift = [this](const Touch& touch) {
    if (touch.id == _dragFinger) _dragFinger = -1;
  };
  listeners().touch.onEnded = lift;
  listeners().touch.onCancelled = lift;
}

void GameModel::placeHero(HeroPlane* hero) {
  _hero = hero;
  _hero->setDrawNode(_drawNode);
  _hero->setGroup(GROUP_HERO);
  _hero->setGameModel(this);
  const SceneManager* scenes = SceneManager::getInstance();
  _hero->setPosition(scenes->fitVec2X(kHeroStartX), scenes->fitVec2Y(kHeroStartY));
  // Added last, so that the hero enters the layer with its group, model, draw node and position
  // already set.
  addChild(_hero, kHeroZ);
}

void GameModel::onTouchMoved(const Touch& touch) {
  if (touch.id == _dragFinger && _hero) _hero->moveTo(touch.getDelta());
}

// The fraction is cut off, so a hero with 0.4 percent left reads as 0, the same as no hero.
int GameModel::getPlaneHPRate() const { return _hero ? static_cast<int>(_hero->bloodPercent()) : 0; }

void GameModel::reset(bool forgetHeroOnly) {
  if (forgetHeroOnly) {
    _hero = nullptr;
    return;
  }
  if (_hero) _hero->reset();
  for (Entities* list : {&_enemyBullets, &_props, &_enemies, &_heroBullets}) {
    while (!list->empty()) {
      // The handle is erased even when its entity is gone, which is what ends the loop. Taking the
      // front each time holds no iterator across removeRootNode.
      RootNode* node = list->front().get();
      list->erase(list->begin());
      if (!node) continue;
      // Set before the removal, which passes enemies to createProps and pickups to
      // onCollisionProp: a reset must neither drop nor score.
      node->setState(STATE_FINISHED);
      removeRootNode(node);
    }
  }
  // Lasers are only forgotten here, not finished or removed from the layer.
  _lasers.clear();
  _boss = nullptr;
}

// Null for a kind without a list and for a bullet of neither side; addRootNode still adds such an
// entity to the layer.
GameModel::Entities* GameModel::listOf(const RootNode& node) {
  switch (node.getClassType()) {
    case CLASS_BULLET:
      return node.getGroup() == GROUP_HERO    ? &_heroBullets
             : node.getGroup() == GROUP_ENEMY ? &_enemyBullets
                                              : nullptr;
    case CLASS_LASER:
      return &_lasers;
    case CLASS_ENEMY:
      return &_enemies;
    case CLASS_PROP:
      return &_props;
    default:
      return nullptr;
  }
}

void GameModel::addRootNode(RootNode* node) {
  // An entity with a parent is already in play; listing it again would have it visited twice in a
  // pass. Kind and group must be set before the call, since they choose the list and the drawing
  // order.
  if (!node || node->getParent()) return;
  node->setGameModel(this);
  node->setDrawNode(_drawNode);
  if (Entities* list = listOf(*node)) list->emplace_back(node);
  addChild(node, zOrderOf(*node));
}

void GameModel::removeRootNode(RootNode* node) {
  if (!node) return;
  // Giving the entity back or detaching it may drop the last reference, and its parent is still
  // read after that.
  const RefPtr<Node> keepAlive(node);
  const int type = node->getClassType();
  // Pickup and drop handling come before recycle, while the entity is still as it was in play.
  if (type == CLASS_PROP) onCollisionProp(node);
  if (type == CLASS_ENEMY) createProps(node);
  if (type == CLASS_BULLET || type == CLASS_ENEMY || type == CLASS_PROP) node->recycle();
  // A pooled entity whose pool has gone is not given back: it must leave all the same.
  if (node->getParent() == this) node->removeFromParent(true);
}

void GameModel::addBullet(Bullet* bullet) {
  if (!bullet || bullet->getParent()) return;
  if (bullet->getGroup() == GROUP_ENEMY) _enemyBullets.emplace_back(bullet);
  if (bullet->getGroup() == GROUP_HERO) _heroBullets.emplace_back(bullet);
  addChild(bullet, 5);
}

void GameModel::removeBullet(Bullet* bullet) {
  if (!bullet) return;
  // Keeps the bullet alive past its detaching, for the handle made from it in the search below.
  const RefPtr<Node> keepAlive(bullet);
  bullet->removeFromParent(false);
  for (Entities* list : {&_enemyBullets, &_heroBullets}) {
    const auto found = std::find(list->begin(), list->end(), EntityHandle(bullet));
    if (found != list->end()) list->erase(found);
  }
}

bool GameModel::hasListed(const Entities& list) const {
  // The list's size would not do: handles of entities that have gone stay in it until they are
  // cleared out.
  return std::any_of(list.begin(), list.end(), [](const EntityHandle& handle) { return handle.get(); });
}

void GameModel::enterPlane(Action* done) {
  // Without a hero `done` is never run, so nothing that waits for it will follow.
  if (_hero) _hero->enterAction(done);
}

void GameModel::exitPlane(Action* done) {
  if (_hero) _hero->exitAction(done);
}

// A sprint is neither held nor released: it ends by itself, back in place and in state 2, where
// cutting it short would leave the hero far up the screen with its sprint still pending.
void GameModel::resumeHeroPlane() {
  // Any other state becomes active, not just STATE_HELD, so this works without an earlier
  // pauseHeroPlane.
  if (_hero && _hero->getState() != STATE_DESTROYED && !_hero->isSprinting()) _hero->setState(STATE_ACTIVE);
}

void GameModel::pauseHeroPlane() {
  // A hero that is not active has been destroyed: giving it state 2 would resume its weapons.
  if (_hero && _hero->isActive() && !_hero->isSprinting()) _hero->setState(STATE_HELD);
}

}  // namespace orvo
