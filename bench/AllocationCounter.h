#pragma once

#include <cstdint>

// Heap allocations made by this program and the libraries it loads, counted where the program
// replaces the allocator: operator new, and malloc for the C libraries (the physics library).
struct AllocationCounter {
  // Every allocation of either kind; operator new also counts as one malloc.
  static uint64_t mallocs();
  static uint64_t news();
};
