#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Memory for the engine's objects and the lists they keep (nodes, actions, timers, animation
// entries...), which a busy scene makes and lets go of every frame. A block let go goes on a free
// list of its size class and serves the next request of that class without the heap; blocks
// larger than the largest class come from the heap. When a class's list is empty, the heap gives
// a quarter more blocks of it than were made so far, in one piece, for the class's peaks to come.
// Blocks are aligned as operator new aligns.
//
// The lists belong to their thread, so no lock is taken: a block let go on another thread than
// the one it came from joins that thread's lists. What the lists hold is kept for the process's
// life. Under the address sanitizer every block goes back to the heap at once, where a use after
// free is still caught.
namespace BlockPool {

constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;
// The bytes a request of `size` takes (its class's block size); `size` itself for one on the heap.
std::size_t blockSize(std::size_t size);
// False under the address sanitizer, where every block goes back to the heap.
bool keepsBlocks();

}  // namespace BlockPool

// A standard allocator over that memory.
template <typename T>
struct PoolAllocator {
  static_assert(alignof(T) <= BlockPool::kAlignment, "an over-aligned type needs its own allocator");
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: converts like std::allocator

  T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { BlockPool::deallocate(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
  template <typename U>
  bool operator!=(const PoolAllocator<U>&) const noexcept {
    return false;
  }
};

template <typename T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
