#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Node::setPhysicsBody(PhysicsBody* body) {
  if (body == _physicsBody.get()) return;
  if (body && body->_node) return logError("setPhysicsBody: the body belongs to another node");
  const RefPtr<PhysicsBody> old = std::exchange(_physicsBody, body);
  if (old) {
    // A node being destroyed cannot be reached any more. Otherwise the body's last reports
    // still reach this node, and the world forgets the node when the body has left.
    const bool dying = getReferenceCount() == 0;
    if (dying) old->_node = nullptr;
    if (PhysicsWorld* world = old->getWorld()) world->removeBody(old.get(), dying ? nullptr : this);
    if (!old->_inSpace) old->_node = nullptr;
  }
  if (body) {
    body->_node = this;
    if (_running) joinPhysicsWorld();
  }
}

PhysicsWorld* Node::findPhysicsWorld() const {
  const Node* root = this;
  while (root->_parent) root = root->_parent;
  const auto* scene = dynamic_cast<const Scene*>(root);
  return scene ? scene->getPhysicsWorld() : nullptr;
}

void Node::joinPhysicsWorld() {
  if (!_physicsBody) return;
  if (PhysicsWorld* world = findPhysicsWorld()) world->addBody(_physicsBody.get());
}

void Node::leavePhysicsWorld() {
  if (!_physicsBody) return;
  if (PhysicsWorld* world = _physicsBody->getWorld()) world->removeBody(_physicsBody.get(), this);
}

}  // namespace engine
