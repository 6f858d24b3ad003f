#pragma once

#include <new>

namespace orvo {

// A new entity of that kind, initialised and handed to the autorelease pool; null when memory
// runs out or its init fails. Entities are never made by a throwing new.
template <typename Entity>
Entity* newEntity() {
  auto* entity = new (std::nothrow) Entity();
  if (!entity) return nullptr;
  entity->autorelease();
  return entity->init() ? entity : nullptr;
}

}  // namespace orvo
