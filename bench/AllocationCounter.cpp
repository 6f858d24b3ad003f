/*
 * Replaces the C allocator and the global operator new and delete with versions that forward to
 * glibc's own entry points, counting allocations on the way. An operator new call adds to its own
 * tally, then passes through the malloc below and shows in both. Frees go uncounted, so the
 * figures only grow and a caller measures a stretch of work by subtracting two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Constant-initialised, so allocations made while other statics are constructed are counted too.
std::atomic<uint64_t> mallocCount{0};
std::atomic<uint64_t> newCount{0};

}  // namespace

uint64_t AllocationCounter::mallocs() { return mallocCount.load(std::memory_order_relaxed); }
uint64_t AllocationCounter::news() { return newCount.load(std::memory_order_relaxed); }

// The C allocator, seen by every library of the process.
extern "C" void* malloc(size_t size) {
  mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
  mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size) {
  mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(pointer, size);
}

extern "C" void free(void* pointer) { __libc_free(pointer); }

void* operator new(size_t size) {
  newCount.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for zero bytes, but null must mean failure here, so 0 asks for 1.
  if (void* pointer = std::malloc(size ? size : 1)) return pointer;
  throw std::bad_alloc();
}

void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, size_t) noexcept { std::free(pointer); }
