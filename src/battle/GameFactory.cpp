#include "battle/GameFactory.h"

#include <array>
#include <memory>
#include <unordered_map>

#include "battle/Armor.h"
#include "battle/Bullet.h"
#include "battle/DefinitionMap.h"
#include "battle/EnemyPlane.h"
#include "battle/HeroPlane.h"
#include "battle/Laser.h"
#include "battle/Launcher.h"
#include "battle/MissileLauncher.h"
#include "battle/NewEntity.h"
#include "battle/PhysicsShapeCache.h"
#include "battle/PoolManager.h"
#include "battle/Prop.h"
#include "battle/SessionGameModel.h"
#include "battle/Wingman.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/files/TmxMap.h"
#include "engine/math/GeometryText.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Sprite.h"

namespace orvo {

using namespace engine;

namespace {

// A pickup's skeleton: its path, and its file, which names the skeletons kept for reuse.
struct PropSkeleton {
  explicit PropSkeleton(const char* skeletonPath) : path(skeletonPath), file(path + ".skel") {}
  std::string path, file;
};

constexpr float kBossScale = 1.3f;
constexpr float kHeroScanningR = 600;
constexpr float kHeroDestoryR = 100;

const Value& property(const TmxMap* map, const char* key) { return DefinitionMap::property(map, key); }

// Bullets are made in every step, so the names of their maps are made once.
const std::string& bulletMapName(int side, int id) {
  static constexpr int kNamed = 64;
  static const std::vector<std::string> hero = formatEach("bullet(%d)", kNamed);
  static const std::vector<std::string> enemy = formatEach("enemyBullet(%d)", kNamed);
  if (id >= 0 && id < kNamed) return (side == GROUP_ENEMY ? enemy : hero)[static_cast<size_t>(id)];
  static std::string other;
  return other = format(side == GROUP_ENEMY ? "enemyBullet(%d)" : "bullet(%d)", id);
}

// The stat block of an item: each stat's base and growth from the map, its level, advance stage
// and stars from the saved record. An order past the advance table is brought back onto it.
std::unique_ptr<equip_base> equipBase(const TmxMap* map, int equipType, int id) {
  auto block = std::make_unique<equip_base>();
  const std::pair<const char*, equip_stat*> stats[] = {
      {"Atk", &block->atk}, {"Hp", &block->hp}, {"Armor", &block->armor}, {"ShootSpeed", &block->shootSpeed}};
  for (const auto& [name, stat] : stats) {
    stat->base = DefinitionMap::property(map, name).asFloat();
    stat->GG = DefinitionMap::property(map, std::string("GG_") + name).asFloat();
    stat->OG = DefinitionMap::property(map, std::string("OG_") + name).asFloat();
    stat->SG = DefinitionMap::property(map, std::string("SG_") + name).asFloat();
  }
  const UD_Equip& saved = UserDefaultDB::getInstance()->getEquip(equipType, id);
  block->grade = saved.level;
  block->order = equip_base::clampOrder(saved.order);
  block->star = saved.star;
  return block;
}

// A body from its definition, when the name has one.
// When no body of the name is spare, an entity the pool keeps (idle, or aside as a spare) that
// wears one gives it up: the number of bodies of a kind then follows the most entities of that
// kind out at once, not how the kept ones happen to be dressed. An entity so stripped is given a
// body again when it is taken.
template <typename T>
bool freeKeptBody(const CachePool::List& kept, const std::string& name) {
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    auto* entity = static_cast<T*>(it->get());
    if (!entity->getPhysicsBody() || entity->getBodyName() != name) continue;
    PhysicsShapeCache::getInstance()->recycleBody(name, entity->getPhysicsBody());
    entity->setPhysicsBody(nullptr);
    return true;
  }
  return false;
}

template <typename T>
void freeKeptBody(int classType, const std::string& name) {
  const CachePool* pool = PoolManager::getInstance()->getPool(classType);
  if (name.empty() || !pool || PhysicsShapeCache::getInstance()->hasSpareBody(name)) return;
  if (!freeKeptBody<T>(pool->getSpares(), name)) freeKeptBody<T>(pool->getIdle(), name);
}

// The same for a skeleton of the file, which the model then holds alone: the skeletons of a
// file then follow the most entities wearing it at once, not how the kept entities are dressed.
bool freeKeptSkeleton(const CachePool::List& kept, const std::string& file) {
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if ((*it)->dropSpareSkeleton(file)) return true;
  }
  return false;
}

// An idle skeleton of the file that the model keeps for entities of the pool of that kind.
SkeletonAnimation* takeKeptSkeleton(GameModel& model, int classType, const std::string& file) {
  if (SkeletonAnimation* idle = model.takeKeptSkeleton(file)) return idle;
  const CachePool* pool = PoolManager::getInstance()->getPool(classType);
  if (!pool || !(freeKeptSkeleton(pool->getSpares(), file) || freeKeptSkeleton(pool->getIdle(), file)))
    return nullptr;
  return model.takeKeptSkeleton(file);
}

// Wears a skeleton the model kept, else one made now from the path, which the model then keeps
// for the entities that come after.
void wearKeptOrNew(RootNode* entity, GameModel* model, SkeletonAnimation* kept, const std::string& path) {
  if (kept) {
    entity->setResType(0);
    entity->wearSpine(kept);
    return;
  }
  entity->equipModel(path, 0);
  if (model) model->keepSkeleton(entity->getSpineAnimation(), path);
}

void giveBody(RootNode* entity, const std::string& name) {
  if (name.empty()) return;
  if (PhysicsBody* body = PhysicsShapeCache::getInstance()->createBodyWithName(name))
    entity->setPhysicsBody(body);
}

// An enemy's map name, and its skeleton's path and file, made once for each id: enemies are sent
// in every wave.
struct EnemyNames {
  std::string map, skeletonPath, skeletonFile;
};

const EnemyNames& enemyNames(int id) {
  static std::unordered_map<int, EnemyNames> made;
  const auto found = made.find(id);
  if (found != made.end()) return found->second;
  const bool boss = id >= EnemyPlane::kFirstBossId;
  EnemyNames names;
  names.map = boss ? format("boss(%d)", id - EnemyPlane::kFirstBossId) : format("enemy(%d)", id);
  names.skeletonPath = (boss ? "spine/boss/" : "spine/enemy/") + names.map;
  names.skeletonFile = names.skeletonPath + ".skel";
  return made.emplace(id, std::move(names)).first->second;
}

// The map of an item that cannot be built without one; a missing one is logged.
TmxMap* requiredMap(const std::string& name, const char* item) {
  TmxMap* map = GameData::getInstance()->getData(name);
  if (!map) DefinitionMap::report(name, std::string("missing or unreadable; the ") + item + " is left out");
  return map;
}

// A pooled entity of that kind, or null.
template <typename Entity>
Entity* fromPool(int classType) {
  return static_cast<Entity*>(PoolManager::getInstance()->reuse(classType));
}

}  // namespace

HeroPlane* GameFactory::producePlaneByID(int id) {
  auto* plane = newEntity<HeroPlane>();
  if (!plane) return nullptr;
  plane->onInit(id);
  const std::string name = format("plane(%d)", id);
  TmxMap* map = GameData::getInstance()->getData(name);
  plane->setTmxdata(map);
  if (!map) return plane;
  const std::optional<Vec2> centre = DefinitionMap::requiredPoint(map, "center");
  if (!centre) return nullptr;
  plane->setCenterPos(*centre);
  plane->initEquipBase(equipBase(map, EQUIP_PLANE, id).release());
  const float modelScale = property(map, "ModelScale").asFloat();
  switch (property(map, "ResModel").asInt()) {
    case 0:
      plane->equipModel("spine/plane/" + name, 0);
      plane->changeSpineScale(modelScale);
      break;
    case 1:
      plane->equipModel("animations/plane/" + name + ".png", 1);
      break;
    default:
      break;
  }
  plane->setScanningR(kHeroScanningR);
  plane->setDestoryR(kHeroDestoryR);
  giveBody(plane, property(map, "BodyName").asStringRef());
  return plane;
}

Wingman* GameFactory::produceWingmanID(int id, const std::string& side) {
  auto* wingman = newEntity<Wingman>();
  if (!wingman) return nullptr;
  wingman->onInit(id);
  TmxMap* map = GameData::getInstance()->getData(format("wingman(%d)_%s", id, side.c_str()));
  wingman->setTmxdata(map);
  if (!map) return wingman;
  const std::optional<Vec2> centre = DefinitionMap::requiredPoint(map, "center");
  if (!centre) return nullptr;
  wingman->setCenterPos(*centre);
  wingman->initEquipBase(equipBase(map, EQUIP_WINGMAN, id).release());
  // Both sides wear the one model of the wingman.
  const std::string model = format("wingman(%d)", id);
  switch (property(map, "ResModel").asInt()) {
    case 0:
      wingman->equipModel("spine/wingman/" + model, 0);
      break;
    case 1:
      wingman->equipModel("animations/wingman/" + model + ".png", 1);
      break;
    default:
      break;
  }
  return wingman;
}

Armor* GameFactory::produceArmorByID(int id) {
  const std::string name = format("armor(%d)", id);
  TmxMap* map = requiredMap(name, "armor");
  if (!map) return nullptr;
  auto* armor = newEntity<Armor>();
  if (!armor) return nullptr;
  armor->onInit(id);
  armor->setTmxdata(map);
  const int model = property(map, "ResModel").asInt();
  // The skeleton first, so that the stats can start its animation.
  if (model == 0) armor->equipModel("spine/armor/" + name, 0);
  armor->initEquipBase(equipBase(map, EQUIP_ARMOR, id).release());
  return armor;
}

MissileLauncher* GameFactory::produceMissileLauncherID(int id) {
  TmxMap* map = requiredMap(format("missile(%d)", id), "missile pod");
  if (!map) return nullptr;
  const std::optional<Vec2> centre = DefinitionMap::requiredPoint(map, "center");
  if (!centre) return nullptr;
  auto* pod = newEntity<MissileLauncher>();
  if (!pod) return nullptr;
  pod->onInit(id);
  pod->setTmxdata(map);
  pod->setCenterPos(*centre);
  pod->initEquipBase(equipBase(map, EQUIP_MISSILE, id).release());
  return pod;
}

EnemyPlane* GameFactory::produceEnemyByID(int id, bool /*flag*/, float scale) {
  auto* enemy = fromPool<EnemyPlane>(CLASS_ENEMY);
  if (!enemy) return nullptr;
  // The waves count the enemies they send; the level popup's preview is not one of them.
  enemy->onInit(id);
  const bool boss = id >= EnemyPlane::kFirstBossId;
  const EnemyNames& names = enemyNames(id);
  const std::string& name = names.map;
  // An enemy of the same kind as its last life keeps its skeleton, blood bar and body; the
  // skeletons are also kept by the model, for the next enemy of their kind.
  const bool sameKit = enemy->takeKit(name);
  enemy->setScale(boss ? kBossScale : 1.0f);
  TmxMap* map = GameData::getInstance()->getData(name);
  enemy->setTmxdata(map);
  if (map) {
    // In single precision, as the waves scale it; kept inside the 64-bit range.
    const float capacity = static_cast<float>(GameManager::getInstance()->getFC()) * scale;
    enemy->initFC(truncateTo<int64_t>(capacity));
    static const std::string autoChange = "AutoChangeLauncherDelay";
    enemy->setAutoChangeLauncherDelay(DefinitionMap::property(map, autoChange).asFloat());
    enemy->setShootspeed(property(map, "ShootSpeed").asFloat());
    enemy->setIsBoss(property(map, "IsBoss").asBool());
    enemy->setV(property(map, "V").asFloat());
    enemy->setAutoRotate(property(map, "AutoRotate").asBool());
    const ValueMap& centreObject = DefinitionMap::object(map, "center");
    const Vec2 centre(valueAt(centreObject, "x").asFloat(), valueAt(centreObject, "y").asFloat());
    enemy->setCenterPos(centre);
    if (!(sameKit && enemy->wearSpareSkeleton(true))) {
      GameModel* model = sessionGameModel();
      wearKeptOrNew(enemy, model, model ? takeKeptSkeleton(*model, CLASS_ENEMY, names.skeletonFile) : nullptr,
                    names.skeletonPath);
    }
    const ValueMap& blood = DefinitionMap::object(map, "blood");
    if (!blood.empty()) {
      const Vec2 at = Vec2(valueAt(blood, "x").asFloat(), valueAt(blood, "y").asFloat()) - centre +
                      Vec2(enemy->getContentSize().width / 2, enemy->getContentSize().height / 2);
      const Value& barScale = valueAt(blood, "Scale");
      enemy->initBloodBar(at, barScale.isNull() ? 1.0f : barScale.asFloat(), enemy->getSpareBloodBG(),
                          enemy->getSpareBloodBar());
    }
    // Enemies face down the screen.
    enemy->setRotation(180);
  }
  if (!sameKit || !enemy->getPhysicsBody()) {
    freeKeptBody<EnemyPlane>(CLASS_ENEMY, name);
    giveBody(enemy, name);
  }
  return enemy;
}

Bullet* GameFactory::produceBulletByID(int id, int side) {
  if (side != GROUP_ENEMY && side != GROUP_HERO) {
    logError("a bullet of side %d has no definition map; not fired", side);
    return nullptr;
  }
  const std::string& name = bulletMapName(side, id);
  TmxMap* map = GameData::getInstance()->getData(name);
  if (!map || !map->getObjectGroup("Obj")) {
    DefinitionMap::report(name, map ? "no \"Obj\" group; not fired" : "missing or unreadable; not fired");
    return nullptr;
  }
  const std::optional<Vec2> centre = DefinitionMap::requiredPoint(map, "center");
  if (!centre) return nullptr;
  // An idle bullet of the same kind keeps its picture and body: nothing new is made.
  auto* bullet = static_cast<Bullet*>(PoolManager::getInstance()->reuse(
      CLASS_BULLET, [map](const RootNode& idle) { return static_cast<const Bullet&>(idle).hasKit(map); }));
  if (!bullet) return nullptr;
  bullet->setRotation(0);
  bullet->onInit(id);
  bullet->setTmxdata(map);
  const int model = property(map, "ResModel").asInt();
  bullet->setActionType(property(map, "ActionType").asInt());
  bullet->setUseEmitAngle(property(map, "useEmitAngle").asBool());
  bullet->setV(static_cast<float>(property(map, "V").asInt()));
  bullet->setRotateType(property(map, "RotateType").asInt());
  bullet->setInvincible(property(map, "Invincible").asBool());
  const bool tracking = property(map, "IsTrack").asBool();
  bullet->setIsTrack(tracking);
  if (tracking) {
    bullet->setScanningR(property(map, "ScanningR").asFloat());
    bullet->setDestoryR(property(map, "DestoryR").asFloat());
  }
  bullet->setResType(model);
  const bool sameKit = bullet->takeKit(map);
  switch (model) {
    case 1:
    case 2:
      if (!bullet->wearSparePicture(property(map, "ResName").asStringRef(), model, !sameKit))
        bullet->equipModel(property(map, "ResName").asStringRef(), model);
      if (Sprite* sprite = bullet->getSpriteModel())
        sprite->setVisible(!property(map, "MainModelHide").asBool());
      break;
    case -1:
      bullet->setContentSize(sizeFromString(property(map, "ResInfo").asStringRef()));
      break;
    case 4:
      bullet->initSpriteFrames(property(map, "ResInfo").asStringRef());
      break;
    default:
      break;
  }
  // An enemy bullet's outline is named like its map.
  if (!sameKit || !bullet->getPhysicsBody()) {
    // The old body serves the next bullet of its kind.
    PhysicsShapeCache::getInstance()->recycleBody(bullet->getBodyName(), bullet->getPhysicsBody());
    bullet->setPhysicsBody(nullptr);
    bullet->setBodyName(side == GROUP_ENEMY ? name : property(map, "BodyName").asStringRef());
    freeKeptBody<Bullet>(CLASS_BULLET, bullet->getBodyName());
    giveBody(bullet, bullet->getBodyName());
  }
  bullet->setGameModel(sessionGameModel());
  const ValueMap& particle = DefinitionMap::object(map, "Particle");
  if (!particle.empty()) {
    if (const std::optional<Vec2> at = DefinitionMap::requiredPoint(map, particle, "the object \"Particle\""))
      bullet->initParticleFollows(particle, *at - *centre);
  }
  return bullet;
}

Laser* GameFactory::produceLaserID(int id) {
  const std::string name = format("laser(%d)", id);
  TmxMap* map = GameData::getInstance()->getData(name);
  const TmxObjectGroup* obj = map ? map->getObjectGroup("Obj") : nullptr;
  if (!obj) {
    DefinitionMap::report(name, map ? "no \"Obj\" group; the laser is left out"
                                    : "missing or unreadable; the laser is left out");
    return nullptr;
  }
  auto* laser = newEntity<Laser>();
  if (!laser) return nullptr;
  laser->setID(id);
  laser->setTmxdata(map);
  laser->setGameModel(sessionGameModel());
  laser->initLaser(*obj);
  giveBody(laser, property(map, "BodyName").asStringRef());
  return laser;
}

Prop* GameFactory::producePropByID(int kind) {
  // The last idle pickup, as ever (what a pickup leaves behind, such as its size, goes with it to
  // its next life); one of the same kind keeps its skeleton and body: nothing new is made.
  auto* prop = fromPool<Prop>(CLASS_PROP);
  if (!prop) return nullptr;
  prop->onInit(kind);
  GameModel* model = sessionGameModel();
  const bool sameKit = prop->takeKit(kind);
  // Every pickup skeleton is kept by the model: one that a pickup of another kind has dropped
  // serves the next pickup of its file.
  const auto wear = [prop, sameKit, model](const PropSkeleton& skeleton) {
    if (sameKit && prop->wearSpareSkeleton(false)) return;
    wearKeptOrNew(prop, model, model ? takeKeptSkeleton(*model, CLASS_PROP, skeleton.file) : nullptr,
                  skeleton.path);
  };
  static const PropSkeleton gold("spine/effect/gold"), pickup("spine/effect/prop"),
      sprint("spine/effect/sprint");
  const char* body = "prop(1)";
  if (kind >= 0 && kind <= 2) {
    body = "prop(0)";
  } else if (kind == 3 || kind == 5 || kind == 6) {
    wear(gold);
    body = "prop(0)";
  } else if (kind == 4) {
    wear(gold);
  } else if (kind >= 7 && kind <= 10) {
    wear(pickup);
    if (SkeletonAnimation* skeleton = prop->getSpineAnimation()) skeleton->setSkin(std::to_string(kind));
  } else if (kind == 11) {
    wear(sprint);
  }
  if (!sameKit || !prop->getPhysicsBody()) {
    prop->setBodyName(body);
    freeKeptBody<Prop>(CLASS_PROP, body);
    giveBody(prop, body);
  }
  prop->setGroup(GROUP_ENEMY);
  return prop;
}

Launcher* GameFactory::produceLauncher() { return fromPool<Launcher>(CLASS_LAUNCHER); }

}  // namespace orvo
