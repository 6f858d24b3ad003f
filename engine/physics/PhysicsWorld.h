#pragma once

struct cpSpace;

namespace engine {

// A scene's 2D physics world. It moves only when its owner steps it.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void step(float dt);

 private:
  cpSpace* _space;
};

}  // namespace engine
