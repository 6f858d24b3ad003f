#include "engine/graphics/PixelMemory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace engine {

namespace {
constexpr size_t kLargePage = size_t{2} << 20;
}  // namespace

void* allocatePixels(size_t bytes) {
  void* block = nullptr;
#ifdef MADV_HUGEPAGE
  // The last large page is taken whole when that adds at most half the block again; the part
  // past the block is never written, so it costs memory only where large pages are in use.
  const size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  const bool padded = bytes >= kLargePage / 2 && whole - bytes <= bytes / 2;
  const size_t advised = padded ? whole : bytes / kLargePage * kLargePage;
  if (advised > 0 && posix_memalign(&block, kLargePage, padded ? whole : bytes) == 0)
    madvise(block, advised, MADV_HUGEPAGE);
#endif
  return block ? block : std::malloc(bytes);
}

}  // namespace engine
