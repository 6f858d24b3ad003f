#include "engine/actions/ActionMemory.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ORVO_ACTION_MEMORY_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_ACTION_MEMORY_ON_HEAP 1
#endif
#endif

#ifdef ORVO_ACTION_MEMORY_ON_HEAP
// Under the address sanitizer every block goes back to the heap, where a use after the end of
// an action is still caught.
constexpr bool kKept = false;
#else
constexpr bool kKept = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 16;  // blocks of up to 256 bytes are kept

struct FreeBlock {
  FreeBlock* next;
};

// Plain pointers, never torn down: actions still finish while statics are destroyed.
thread_local FreeBlock* freeLists[kClasses] = {};

// The class of a block of `size` bytes; kClasses when it is not kept.
std::size_t sizeClass(std::size_t size) {
  if (!kKept) return kClasses;
  return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* ActionMemory::allocate(std::size_t size) {
  const std::size_t kind = sizeClass(size);
  if (kind >= kClasses) return ::operator new(size);
  if (FreeBlock* block = freeLists[kind]) {
    freeLists[kind] = block->next;
    return block;
  }
  return ::operator new((kind + 1) * kGrain);
}

void ActionMemory::deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = sizeClass(size);
  if (kind >= kClasses) return ::operator delete(block);
  freeLists[kind] = new (block) FreeBlock{freeLists[kind]};
}

}  // namespace engine
