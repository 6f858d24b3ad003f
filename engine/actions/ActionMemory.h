#pragma once

#include <cstddef>

namespace engine {

// Memory for actions and the lists they keep. A battle makes and finishes actions every frame: a
// finished one's block goes on a free list of its size class and serves the next of that size
// without the heap. Larger blocks come from the heap. The lists belong to their thread (actions
// live on the scheduler's); a block freed on another thread joins that thread's lists.
namespace ActionMemory {

void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;

}  // namespace ActionMemory

// A standard allocator over that memory.
template <typename T>
struct ActionAllocator {
  using value_type = T;

  ActionAllocator() = default;
  template <typename U>
  ActionAllocator(const ActionAllocator<U>&) noexcept {}  // NOLINT: converts like std::allocator

  T* allocate(std::size_t count) { return static_cast<T*>(ActionMemory::allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept {
    ActionMemory::deallocate(block, count * sizeof(T));
  }

  template <typename U>
  bool operator==(const ActionAllocator<U>&) const noexcept {
    return true;
  }
  template <typename U>
  bool operator!=(const ActionAllocator<U>&) const noexcept {
    return false;
  }
};

}  // namespace engine
