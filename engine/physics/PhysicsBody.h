#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Node;
class PhysicsWorld;

// How a body would move by itself. Every body of our worlds is kinematic: it never falls,
// turns or slows down by physics and moves only with its node. These values are kept
// because the definitions carry them.
struct PhysicsBodySettings {
  bool dynamic = false;
  bool gravityEnabled = false;
  bool rotationEnabled = false;
  float linearDamping = 0;
  float angularDamping = 0;
  float velocityLimit = 0;
  float angularVelocityLimit = 0;
};

// The shapes a node touches with. It is in a world while its node is on the stage of a scene
// that has one (Node::setPhysicsBody), and then follows the node's world position, rotation
// and scale through every parent.
class PhysicsBody : public Ref {
 public:
  static PhysicsBody* create() { return make<PhysicsBody>(); }
  PhysicsBody();
  ~PhysicsBody() override;

  // In the order added. A null shape, one that has a body already, and any shape while this
  // body is in a world are refused (logged).
  void addShape(PhysicsShape* shape);
  const PoolVector<RefPtr<PhysicsShape>>& getShapes() const { return _shapes; }

  // Set on every shape. The group answered is the last one set (0 at first).
  int getGroup() const { return _group; }
  void setGroup(int group);
  void setCategoryBitmask(uint32_t bits);
  void setCollisionBitmask(uint32_t bits);
  void setContactTestBitmask(uint32_t bits);

  const PhysicsBodySettings& getSettings() const { return _settings; }
  void setSettings(const PhysicsBodySettings& settings) { _settings = settings; }

  // The node it belongs to; null before it is given to one and after the node let go of it.
  Node* getNode() const { return _node; }
  // The world it is in, or is about to join; null otherwise.
  PhysicsWorld* getWorld() const { return _world; }
  // Where the body stood at the last step: its node's anchor in world space.
  Vec2 getPosition() const { return _position; }

 private:
  friend class Node;
  friend class PhysicsWorld;

  // Moves to the node's world transform, refitting the shapes when its scale or skew changed.
  // A transform that is not finite leaves the body where it was (the physics library would
  // abort on it), logged once for the body.
  void follow(const AffineTransform& nodeToWorld, const Vec2& anchorInNode);

  PoolVector<RefPtr<PhysicsShape>> _shapes;
  int _group = 0;
  PhysicsBodySettings _settings;
  Node* _node = nullptr;
  PhysicsWorld* _world = nullptr;
  bool _inSpace = false;
  // Its place in its world's list of bodies, while it is in one.
  size_t _slot = 0;
  bool _lostLogged = false;
  cpBody* _body;
  // The scale and skew the shapes were last fitted to (no translation).
  AffineTransform _linear;
  // The rotation and place the shapes stand at in the world, handed to the physics library as
  // the body's transform (its own would come from an angle through the C library's sine).
  AffineTransform _placement;
  Vec2 _position;
  float _cos = 1, _sin = 0;
  // What the body last followed: a node that has not moved since costs nothing, and one that only
  // moved is not turned again.
  bool _followed = false;
  AffineTransform _followedWorld;
  Vec2 _followedAnchor;
};

}  // namespace engine
