/*
 * Stands in for the C allocator and for operator new and delete throughout the process, counts
 * each request and hands it on to glibc. Plain new goes through the malloc defined here, and
 * aligned new through aligned(), so either one raises both counters by one. The counters only
 * grow; a caller reads them before and after a stretch and takes the difference. Releases are not
 * counted.
 */
#include "fight/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's own entries to its allocator. Calling malloc from its replacement would recurse without
// end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Constant-initialized, so they are ready even for allocations made before the program's
// constructors run. Relaxed order is enough, as no other data is published through them.
std::atomic<uint64_t> mallocCount{0};
std::atomic<uint64_t> newCount{0};
bool tracing = false;
// Set while a backtrace is taken: what the unwinder allocates is not traced again.
thread_local bool inTrace = false;

void count() {
  mallocCount.fetch_add(1, std::memory_order_relaxed);
  // Comes after the counting: what the unwinder allocates is left out of the trace but still
  // counted.
  if (!tracing || inTrace) return;
  inTrace = true;
  // On the stack, since a buffer from the heap would come back here; callers beyond 24 frames are
  // cut off.
  void* frames[24];
  const int depth = backtrace(frames, 24);
  static const char kMark[] = "-- allocation\n";
  (void)!write(STDERR_FILENO, kMark, sizeof kMark - 1);
  // Writes straight to the descriptor, whereas backtrace_symbols would allocate its result.
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  inTrace = false;
}

// 8 & 7 is 0, but 12 & 11 is 8; zero is refused first.
bool isPowerOfTwo(size_t n) { return n && !(n & (n - 1)); }

void* aligned(size_t alignment, size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

void* newAligned(size_t size, std::align_val_t alignment) {
  newCount.fetch_add(1, std::memory_order_relaxed);
  // A request for zero bytes must still yield a pointer, and a null from the allocator would be
  // taken for failure; hence one byte at least.
  if (void* pointer = aligned(static_cast<size_t>(alignment), size ? size : 1)) return pointer;
  throw std::bad_alloc();
}

}  // namespace

void AllocationCounter::trace(bool on) {
  // Read once, at the first call; later changes to the environment have no effect.
  static const bool wanted = std::getenv("ORVO_ALLOC_TRACE") != nullptr;
  if (on && wanted) {
    // The unwinder loads on its first use, which allocates: do that before tracing.
    void* frame;
    // Tracing may already be on from an earlier call, so this first backtrace is kept out of it
    // too.
    inTrace = true;
    backtrace(&frame, 1);
    inTrace = false;
  }
  tracing = on && wanted;
}

uint64_t AllocationCounter::mallocs() { return mallocCount.load(std::memory_order_relaxed); }
uint64_t AllocationCounter::news() { return newCount.load(std::memory_order_relaxed); }

// The C allocator, seen by every library of the process.
extern "C" void* malloc(size_t size) {
  count();
  return __libc_malloc(size);
}

extern "C" void* calloc(size_t items, size_t size) {
  count();
  return __libc_calloc(items, size);
}

extern "C" void* realloc(void* pointer, size_t size) {
  // Counts one even when the block can stay where it is.
  count();
  return __libc_realloc(pointer, size);
}

extern "C" void* memalign(size_t alignment, size_t size) { return aligned(alignment, size); }

extern "C" void* aligned_alloc(size_t alignment, size_t size) { return aligned(alignment, size); }

extern "C" int posix_memalign(void** out, size_t alignment, size_t size) {
  // An alignment of 24 is a multiple of 8 but no power of two, and 4 is smaller than a 64-bit
  // pointer; both are refused before anything is counted.
  if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
  void* pointer = aligned(alignment, size);
  if (!pointer) return ENOMEM;
  *out = pointer;
  return 0;
}

// glibc's free takes blocks from its plain and its aligned functions alike, so every operator
// delete below can end here and ignore size and alignment.
extern "C" void free(void* pointer) { __libc_free(pointer); }

void* operator new(size_t size) {
  newCount.fetch_add(1, std::memory_order_relaxed);
  if (void* pointer = std::malloc(size ? size : 1)) return pointer;
  throw std::bad_alloc();
}

// Leaves the counting to the operator it calls; counting here as well would make two of one.
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  newCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void* operator new(size_t size, std::align_val_t alignment) { return newAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return newAligned(size, alignment); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  // The function is noexcept, so an exception that got out would end the program.
  try {
    return newAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, alignment, nothrow);
}
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
