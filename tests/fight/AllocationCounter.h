#pragma once

#include <cstdint>

// Heap allocations made by this program and the libraries it loads, counted where the program
// replaces the allocator: every operator new (aligned and nothrow ones too), and malloc, calloc,
// realloc and the aligned C allocations for the C libraries (the physics library).
struct AllocationCounter {
  // Every allocation of either kind; operator new also counts as one malloc.
  static uint64_t mallocs();
  static uint64_t news();
  // While on, and when ORVO_ALLOC_TRACE is set in the environment, every allocation writes its
  // backtrace to stderr (module and offset, for addr2line): to find where a counted one comes from.
  static void trace(bool on);
};
