#pragma once

#include <cstddef>

namespace engine {

// A block for decoded pixels, freed with std::free; null when there is no memory. A large
// block is asked for in large pages: mapping fresh memory 4 KiB at a time costs more than
// decoding into it.
void* allocatePixels(size_t bytes);

}  // namespace engine
