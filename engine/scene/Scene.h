#pragma once

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"

namespace engine {

// The root of what the director shows.
class Scene : public Layer {
 public:
  static Scene* create() { return engine::create<Scene>(); }

  // Gives the scene a physics world.
  bool initWithPhysics() {
    _physicsWorld = std::make_unique<PhysicsWorld>();
    return true;
  }
  // Null unless initWithPhysics was called.
  PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }

 private:
  std::unique_ptr<PhysicsWorld> _physicsWorld;
};

}  // namespace engine
