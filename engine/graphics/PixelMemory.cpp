#include "engine/graphics/PixelMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr size_t kLargePage = size_t{2} << 20;
// A fresh small page costs about what clearing 4 % of a large one does: a picture of 64 KiB or
// more shares large pages, which the pictures of a screen fill.
constexpr size_t kSharedFrom = size_t{64} << 10;
constexpr size_t kAlignment = 64;

// One large page whose blocks are handed out from its start; it is reused from the start, or
// given back, when its last block is released.
struct SharedPage {
  char* base;
  size_t used;
  size_t live;
};

class SharedPages {
 public:
  void* take(size_t bytes) {
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    std::lock_guard<std::mutex> lock(_mutex);
    auto page = std::find_if(_pages.begin(), _pages.end(),
                             [bytes](const SharedPage& p) { return kLargePage - p.used >= bytes; });
    if (page == _pages.end()) {
      void* base = nullptr;
      if (posix_memalign(&base, kLargePage, kLargePage) != 0) return nullptr;
      madvise(base, kLargePage, MADV_HUGEPAGE);
      page = _pages.insert(_pages.end(), {static_cast<char*>(base), 0, 0});
    }
    void* block = page->base + page->used;
    page->used += bytes;
    ++page->live;
    return block;
  }

  // False when the block is in no shared page.
  bool give(void* block) {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto at = reinterpret_cast<uintptr_t>(block);
    auto page = std::find_if(_pages.begin(), _pages.end(), [at](const SharedPage& p) {
      const auto base = reinterpret_cast<uintptr_t>(p.base);
      return at >= base && at < base + kLargePage;
    });
    if (page == _pages.end()) return false;
    if (--page->live > 0) return true;
    // One empty page is kept for the next blocks, already mapped; any other goes back.
    const bool spare = std::none_of(_pages.begin(), _pages.end(),
                                    [&](const SharedPage& p) { return &p != &*page && p.live == 0; });
    if (spare) {
      page->used = 0;
    } else {
      std::free(page->base);
      _pages.erase(page);
    }
    return true;
  }

 private:
  std::mutex _mutex;
  std::vector<SharedPage> _pages;
};

SharedPages& sharedPages() {
  // Never destroyed: pictures may outlive every other static object.
  static auto* pages = new SharedPages();
  return *pages;
}

}  // namespace

void* allocatePixels(size_t bytes) {
#ifdef MADV_HUGEPAGE
  if (bytes >= kSharedFrom && bytes < kLargePage) {
    if (void* block = sharedPages().take(bytes)) return block;
  }
  if (bytes >= kLargePage) {
    // The last large page is taken whole when that adds at most half the block again; the part
    // past the block is never written, so it costs memory only where large pages are in use.
    const size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    const bool padded = whole - bytes <= bytes / 2;
    const size_t advised = padded ? whole : bytes / kLargePage * kLargePage;
    void* block = nullptr;
    if (posix_memalign(&block, kLargePage, padded ? whole : bytes) == 0) {
      madvise(block, advised, MADV_HUGEPAGE);
      return block;
    }
  }
#endif
  return std::malloc(bytes);
}

void releasePixels(void* block) {
  if (!block) return;
#ifdef MADV_HUGEPAGE
  if (sharedPages().give(block)) return;
#endif
  std::free(block);
}

void* reallocatePixels(void* block, size_t oldBytes, size_t newBytes) {
  void* grown = allocatePixels(newBytes);
  if (!grown) return nullptr;
  if (block) std::memcpy(grown, block, std::min(oldBytes, newBytes));
  releasePixels(block);
  return grown;
}

}  // namespace engine
