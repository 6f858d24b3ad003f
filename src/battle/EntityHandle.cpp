/*
 * Resolves handles through a table of slots: a handle works only while its generation equals its
 * slot's, so raising that one number ends every older handle at once.
 */
#include "battle/EntityHandle.h"

#include <vector>

#include "battle/RootNode.h"

namespace orvo {

namespace {

struct Slot {
  RootNode* entity;
  uint32_t generation;
};

// GL thread only, like the entities.
struct Registry {
  // Never shrinks, so that the index in an old handle stays valid; closed slots are used again.
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

Registry& registry() {
  static Registry* instance = new Registry();  // outlives every entity, static ones included
  return *instance;
}

}  // namespace

EntityHandle::EntityHandle(RootNode* entity) {
  if (!entity) return;
  _slot = entity->getHandleSlot();
  _generation = registry().slots[_slot].generation;
}

RootNode* EntityHandle::get() const {
  if (_slot == kNoSlot) return nullptr;
  const Slot& slot = registry().slots[_slot];
  return slot.generation == _generation ? slot.entity : nullptr;
}

uint32_t EntityHandle::open(RootNode* entity) {
  Registry& r = registry();
  if (r.free.empty()) {
    r.slots.push_back({entity, 0});
    return static_cast<uint32_t>(r.slots.size() - 1);
  }
  const uint32_t slot = r.free.back();
  r.free.pop_back();
  // The generation stays as close left it: a handle made at 4 meets 5 here and reads as null.
  r.slots[slot].entity = entity;
  return slot;
}

void EntityHandle::renew(uint32_t slot) { ++registry().slots[slot].generation; }

void EntityHandle::close(uint32_t slot) {
  Registry& r = registry();
  ++r.slots[slot].generation;
  r.slots[slot].entity = nullptr;
  r.free.push_back(slot);
}

}  // namespace orvo
