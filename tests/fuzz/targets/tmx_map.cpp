// Maps in the Tiled editor's format: object groups, objects, their properties and points.
#include "engine/base/AutoreleasePool.h"
#include "engine/files/TmxMap.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

void walk(const engine::TmxMap& map) {
  map.getProperties().size();
  for (const engine::TmxObjectGroup& group : map.getObjectGroups()) {
    // Asks for some group of that name, not for this very one, so two groups that share a name
    // still pass.
    fuzzsupport::fuzzCheck(map.getObjectGroup(group.name) != nullptr, "every group is found by its name");
    for (const engine::Value& object : group.objects) {
      group.getObject(object["name"].asString());
      object.getDescription();
    }
  }
}

}  // namespace

FUZZ_TARGET(input) {
  if (const engine::TmxMap* map = engine::TmxMap::create(fuzzsupport::writeScratch("input.tmx", input)))
    walk(*map);
  // Reached whether or not a map was made, so that nothing autoreleased for one input is left for
  // the next.
  engine::AutoreleasePool::getInstance().drain();
}
