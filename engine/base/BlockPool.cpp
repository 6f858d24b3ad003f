#include "engine/base/BlockPool.h"

#include <algorithm>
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

// Up to 256 bytes in steps of 16; above, eight classes per doubling (288, 320, ..., 512, 576, ...)
// up to 32 KiB (the largest effect's particles): a rounded block wastes at most an eighth, and
// objects of one kind lie close together.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kSmallClasses = 16;
constexpr std::size_t kSmallBits = 8;  // 2^8 = kGrain * kSmallClasses
constexpr std::size_t kStepsPerDoubling = 8;
constexpr std::size_t kLargestBits = 15;
constexpr std::size_t kClasses = kSmallClasses + kStepsPerDoubling * (kLargestBits - kSmallBits);
constexpr std::size_t kNone = kClasses;

static_assert((std::size_t{1} << kSmallBits) == kGrain * kSmallClasses,
              "the small classes end where doublings begin");
static_assert(kGrain % BlockPool::kAlignment == 0 &&
                  ((std::size_t{1} << kSmallBits) / kStepsPerDoubling) % BlockPool::kAlignment == 0,
              "every class's blocks keep operator new's alignment");

struct FreeBlock {
  FreeBlock* next;
};

// Plain pointers, never torn down: objects are still let go while statics are destroyed, and
// after a thread has ended no code of its runs to use its lists.
struct Lists {
  FreeBlock* heads[kClasses];
  // Blocks of each class taken from the heap so far.
  std::size_t made[kClasses];
};
thread_local Lists lists = {};

// The most one refill takes from the heap at once.
constexpr std::size_t kLargestRefill = std::size_t{1} << 20;

std::size_t highestBit(std::size_t value) { return 63 - static_cast<std::size_t>(__builtin_clzll(value)); }

// The class of a block of `size` bytes; kNone when it is not kept.
std::size_t sizeClass(std::size_t size) {
  if (!kKept) return kNone;
  if (size <= kGrain * kSmallClasses) return size == 0 ? 0 : (size - 1) / kGrain;
  if (size > (std::size_t{1} << kLargestBits)) return kNone;
  // 2^bits < size <= 2^(bits + 1): the doubling's steps are 2^bits / kStepsPerDoubling apart.
  const std::size_t bits = highestBit(size - 1);
  const std::size_t step = (std::size_t{1} << bits) / kStepsPerDoubling;
  const std::size_t steps = (size - (std::size_t{1} << bits) + step - 1) / step;
  return kSmallClasses + (bits - kSmallBits) * kStepsPerDoubling + steps - 1;
}

std::size_t classSize(std::size_t kind) {
  if (kind < kSmallClasses) return (kind + 1) * kGrain;
  const std::size_t bits = (kind - kSmallClasses) / kStepsPerDoubling + kSmallBits;
  const std::size_t steps = (kind - kSmallClasses) % kStepsPerDoubling + 1;
  return (std::size_t{1} << bits) + steps * ((std::size_t{1} << bits) / kStepsPerDoubling);
}

void* refill(std::size_t kind) {
  // More of the class are in use than ever before. A quarter more than all made so far come from
  // the heap in one piece, as a growing array takes room ahead, so that a class whose peak creeps
  // up is taken from the heap a few times, not at every new peak. Pieces are never given back:
  // their blocks go on and off the lists for as long as the process runs.
  const std::size_t bytes = classSize(kind);
  const std::size_t count =
      std::max<std::size_t>(1, std::min(1 + lists.made[kind] / 4, kLargestRefill / bytes));
  lists.made[kind] += count;
  char* piece = static_cast<char*>(::operator new(count* bytes));
  for (std::size_t i = count - 1; i > 0; --i)
    lists.heads[kind] = new (piece + i * bytes) FreeBlock{lists.heads[kind]};
  return piece;
}

}  // namespace

void* BlockPool::allocate(std::size_t size) {
  const std::size_t kind = sizeClass(size);
  if (kind == kNone) return ::operator new(size);
  if (FreeBlock* block = lists.heads[kind]) {
    lists.heads[kind] = block->next;
    return block;
  }
  return refill(kind);
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t kind = sizeClass(size);
  if (kind == kNone) return ::operator delete(block);
  lists.heads[kind] = new (block) FreeBlock{lists.heads[kind]};
}

std::size_t BlockPool::blockSize(std::size_t size) {
  const std::size_t kind = sizeClass(size);
  return kind == kNone ? size : classSize(kind);
}

bool BlockPool::keepsBlocks() { return kKept; }

}  // namespace engine
