#include "battle/PhysicsShapeCache.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace orvo {

bool PhysicsShapeCache::addShapesWithFile(const std::string& path) {
  const engine::Value file = engine::readPropertyList(path);
  if (file["metadata"]["format"].asInt() != 1) {
    if (!file.isNull()) engine::logAssetError(path, "\"metadata\" / \"format\" is not 1");
    return false;
  }
  const engine::ValueMap& bodies = file["bodies"].asValueMap();
  _bodies.insert(bodies.begin(), bodies.end());
  return true;
}

}  // namespace orvo
