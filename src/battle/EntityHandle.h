#pragma once

#include <cstdint>

namespace orvo {

class RootNode;

// A reference to a battle entity that reads as null once the entity has been recycled or
// destroyed, so that nothing reads a pooled entity after it has gone back to its pool (or was
// freed by pruning). It retains nothing; copying it is free.
class EntityHandle {
 public:
  EntityHandle() = default;
  EntityHandle(RootNode* entity);  // NOLINT: implicit, as a pointer would be
  RootNode* get() const;
  // Null once the entity has gone, as get() is.
  operator RootNode*() const { return get(); }  // NOLINT: implicit, as a pointer would be
  bool operator==(const EntityHandle& other) const {
    return _slot == other._slot && _generation == other._generation;
  }
  bool operator!=(const EntityHandle& other) const { return !(*this == other); }

  // For entities: a slot of their own at construction, a new life when they are recycled, and
  // the end at destruction. Every handle to an earlier life then reads as null.
  static uint32_t open(RootNode* entity);
  static void renew(uint32_t slot);
  static void close(uint32_t slot);

 private:
  static constexpr uint32_t kNoSlot = UINT32_MAX;

  uint32_t _slot = kNoSlot;
  uint32_t _generation = 0;
};

}  // namespace orvo
