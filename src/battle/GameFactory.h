#pragma once

#include <string>
#include <vector>

#include "core/app/RootObject.h"
#include "core/data/path_info.h"

namespace engine {
class Action;
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class TmxMap;
}  // namespace engine

namespace orvo {

class Armor;
class Bullet;
class EnemyPlane;
class HeroPlane;
class Laser;
class Launcher;
class MissileLauncher;
class Prop;
class RootNode;
class Wingman;

// Builds every battle entity from its definition map (GameFactory.cpp), and the actions of the
// motion scripts (GameFactory_Motion.cpp). It keeps no state.
class GameFactory final : public Singleton<GameFactory> {
 public:
  // Entities. Pooled kinds come from PoolManager; every one has had onInit, but lasers and
  // launchers.
  HeroPlane* producePlaneByID(int id);
  // side: "left" or "right".
  Wingman* produceWingmanID(int id, const std::string& side);
  Armor* produceArmorByID(int id);
  MissileLauncher* produceMissileLauncherID(int id);
  // Ids from 1000 are bosses. The flag is not used. Not counted as emitted: the wave that sends
  // it counts it.
  EnemyPlane* produceEnemyByID(int id, bool flag, float scale);
  // side: ENTITY_GROUP.
  Bullet* produceBulletByID(int id, int side);
  Laser* produceLaserID(int id);
  Prop* producePropByID(int kind);
  // Not yet configured; null when the pool gives none.
  Launcher* produceLauncher();
  void initRootNodeFromTmx(RootNode* /*entity*/, engine::TmxMap* /*map*/) {}

  // Engine objects (GameFactory_Effects.cpp), autoreleased. Null when the frames, the file or the
  // skeleton are missing.
  // Frames format % first ... first + count - 1, `delay` seconds each; repeat -1 loops forever.
  engine::Sprite* createFrameAnimation(const std::string& format, int first, int count, float delay,
                                       int repeat);
  engine::ParticleSystem* createParicle(const std::string& file, bool removeWhenDone);
  // "%s.skel" and "%s.atlas", posed at its first frame.
  engine::SkeletonAnimation* produceSpineAnimation(const std::string& path);

  // Motion scripts (GameFactory_Motion.cpp).
  // Appends the fields of the text to the list: every delimiter character ends a field and
  // empty fields count, so k delimiters give k + 1 fields.
  static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& fields);
  // "delay*path*duration*ease*repeat[*distance or scale]": a delay, the motion, then the end call
  // (none: left out). Path -1 moves straight along the entity's heading.
  engine::Action* produceActionByString(const std::string& info, engine::Action* end, const RootNode* entity);
  // Null for path -1 and for a path that is not stored.
  engine::Action* produceActionByPath(int path, float duration, int ease, int repeat, float scale);
  // Neither is used by the battle.
  static void splitPaths(const std::string& text, std::vector<std::string>& fields) {
    split(text, "|", fields);
  }
  path_info producePathInfo(const std::string& text);
  // The path's points backward, over its length at the entity's speed, then its pathCallback.
  engine::Action* produceAction(RootNode* entity, const path_info& path);
  engine::Action* createDefaultRunAction();
  engine::Action* produceRemoveAction(float /*delay*/, engine::Node* /*node*/) { return nullptr; }
};

}  // namespace orvo
