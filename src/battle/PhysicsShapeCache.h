#pragma once

#include <string>

#include "core/app/RootObject.h"
#include "engine/base/Value.h"

namespace orvo {

// The collision outlines of the battle's entities, by name. It builds no bodies from them yet.
class PhysicsShapeCache final : public Singleton<PhysicsShapeCache> {
 public:
  // False (logged) unless the file is of format 1.
  bool addShapesWithFile(const std::string& path);
  bool hasBody(const std::string& name) const { return _bodies.count(name) != 0; }

 private:
  engine::ValueMap _bodies;
};

}  // namespace orvo
