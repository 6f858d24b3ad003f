#pragma once

namespace orvo {

// The kind of a battle entity, written once by its constructor.
enum CLASS_TYPE : int {
  CLASS_REF = -1,  // an OrvoRef alone, and the scrolling background
  CLASS_NODE = 0,
  CLASS_PLANE = 1,
  CLASS_HERO = 2,
  CLASS_BULLET = 3,
  CLASS_LASER = 4,
  CLASS_FORMATION = 5,
  CLASS_ENEMY = 6,
  CLASS_WINGMAN = 7,
  CLASS_ARMOR = 8,
  CLASS_MISSILE = 11,
  CLASS_PROP = 12,
  CLASS_LAUNCHER = 13,
};

// The side of an entity. Contacts count only between sides. Bullets, lasers and pickups of
// either side share the physics group GROUP_WEAPON, so that they never touch one another.
enum ENTITY_GROUP : int { GROUP_ENEMY = -1, GROUP_HERO = -2, GROUP_WEAPON = -4 };

// An entity's state; each kind uses some of them.
enum ENTITY_STATE : int {
  STATE_RESET = 0,
  STATE_ACTIVE = 2,
  STATE_SPRINTING = 3,  // the hero
  STATE_WAITING = 5,    // a wave before its delay, a launcher between bursts
  STATE_HELD = 6,       // the hero while a boss arrives or changes phase
  STATE_COLLECTED = 7,  // a pickup touched by the hero
  STATE_PAUSED = 8,     // a launcher whose plane paused its weapons
  STATE_FINISHED = 11,  // to be removed and recycled
  STATE_LEAVING = 12,   // leaving the scene graph
  STATE_DESTROYED = 15,
  STATE_COMPLETE = 16,    // a wave that has sent everything, an enemy launcher after its volley
  STATE_FLYING_IN = 18,   // the hero
  STATE_FLYING_OUT = 20,  // the hero
  STATE_FLOWN_OUT = 21,   // the hero
  STATE_CHANGING = 22,    // a boss changing phase
};

// Tags shared by the battle's nodes and actions.
enum BATTLE_TAG : int {
  TAG_DRAG_ACTION = 100,       // the hero's move by a touch
  TAG_LAUNCHER_ACTION = 1000,  // a launcher moving to and fro
  TAG_EMIT_ACTION = 1001,
  TAG_SCRIPT_ACTION = 1002,  // a motion script, or a pickup's jump
  TAG_STREAK_POINT = 10101,  // the child a motion streak follows
  TAG_PARTICLE = 10102,      // a bullet's particle follower
};

}  // namespace orvo
