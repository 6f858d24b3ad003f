#pragma once

#include <cstddef>

namespace engine {

// Memory for decoded pixels. Mapping fresh memory 4 KiB at a time costs more than decoding into
// it, so a large block is asked for in large pages, and blocks of 64 KiB or more share large
// pages, handed out in turn; a shared page is given back once all of its blocks
// are. Callable from any thread.
//
// A block of that many bytes; null when there is no memory.
void* allocatePixels(size_t bytes);
// Frees a block of allocatePixels (or of malloc); null is ignored.
void releasePixels(void* block);
// A block of the new size holding the old one's first bytes, the old one released; null (the old
// one kept) when there is no memory.
void* reallocatePixels(void* block, size_t oldBytes, size_t newBytes);

}  // namespace engine
