#pragma once

#include <string>

#include "engine/base/Instance.h"
#include "engine/base/Value.h"

// The collision outlines of the battle's entities, by name. It builds no bodies from them yet.
class PhysicsShapeCache {
 public:
  static PhysicsShapeCache* getInstance() { return &engine::Instance<PhysicsShapeCache>::get(); }
  static void destroyInstance() { engine::Instance<PhysicsShapeCache>::reset(); }

  // False (logged) unless the file is of format 1.
  bool addShapesWithFile(const std::string& path);
  bool hasBody(const std::string& name) const { return _bodies.count(name) != 0; }

 private:
  engine::ValueMap _bodies;
};
