#include "engine/base/BlockPool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define ORVO_BLOCKS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVO_BLOCKS_ON_HEAP 1
#endif
#endif

#ifdef ORVO_BLOCKS_ON_HEAP
constexpr bool kKept = false;
#else
constexpr bool kKept = true;
#endif

// Up to 256 bytes in steps of 16; above, two classes per doubling (384, 512, 768, 1024, ...) up
// to 16 KiB, so that a rounded block wastes at most a third.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kSmallClasses = 16;
constexpr std::size_t kSmallLimit = kGrain * kSmallClasses;
constexpr std::size_t kLargestBits = 14;
constexpr std::size_t kClasses = kSmallClasses + 2 * (kLargestBits - 8);
constexpr std::size_t kNone = kClasses;

static_assert(kGrain % BlockPool::kAlignment == 0, "every class's blocks keep operator new's alignment");

struct FreeBlock {
  FreeBlock* next;
};

// Plain pointers, never torn down: objects are still let go while statics are destroyed.
thread_local FreeBlock* freeLists[kClasses] = {};
thread_local bool threadEnding = false;

// Hands the thread's lists back to the heap when the thread ends; whatever is let go after that
// goes straight to the heap.
struct ThreadLists {
  ~ThreadLists() {
    threadEnding = true;
    for (FreeBlock*& list : freeLists) {
      while (FreeBlock* block = list) {
        list = block->next;
        ::operator delete(block);
      }
    }
  }
};
thread_local ThreadLists threadLists;

std::size_t highestBit(std::size_t value) { return 63 - static_cast<std::size_t>(__builtin_clzll(value)); }

// The class of a block of `size` bytes; kNone when it is not kept.
std::size_t sizeClass(std::size_t size) {
  if (!kKept) return kNone;
  if (size <= kSmallLimit) return size == 0 ? 0 : (size - 1) / kGrain;
  if (size > (std::size_t{1} << kLargestBits)) return kNone;
  // 2^bits < size <= 2^(bits + 1), bits >= 8; the lower class of that doubling is 3 * 2^(bits - 1).
  const std::size_t bits = highestBit(size - 1);
  const bool upper = size > (std::size_t{3} << (bits - 1));
  return kSmallClasses + 2 * (bits - 8) + (upper ? 1 : 0);
}

std::size_t classSize(std::size_t kind) {
  if (kind < kSmallClasses) return (kind + 1) * kGrain;
  const std::size_t bits = (kind - kSmallClasses) / 2 + 8;
  return (kind - kSmallClasses) % 2 ? std::size_t{1} << (bits + 1) : std::size_t{3} << (bits - 1);
}

}  // namespace

void* BlockPool::allocate(std::size_t size) {
  const std::size_t kind = sizeClass(size);
  if (kind == kNone) return ::operator new(size);
  if (FreeBlock* block = freeLists[kind]; block && !threadEnding) {
    freeLists[kind] = block->next;
    return block;
  }
  // A whole block of the class even while the thread ends: another thread may keep it.
  return ::operator new(classSize(kind));
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = sizeClass(size);
  if (kind == kNone || threadEnding) return ::operator delete(block);
  // Whatever a thread keeps goes back to the heap when it ends.
  static_cast<void>(&threadLists);
  freeLists[kind] = new (block) FreeBlock{freeLists[kind]};
}

std::size_t BlockPool::blockSize(std::size_t size) {
  const std::size_t kind = sizeClass(size);
  return kind == kNone ? size : classSize(kind);
}

bool BlockPool::keepsBlocks() { return kKept; }

}  // namespace engine
