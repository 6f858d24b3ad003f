#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/graphics/PixelMemory.h"

namespace {

using engine::allocatePixels;
using engine::reallocatePixels;
using engine::releasePixels;

TEST(PixelMemoryTest, BlocksOfEverySizeHoldTheirBytesApartAndComeBackWhenReleased) {
  // Shared pages (a few blocks each), whole large pages, and small blocks, written through and
  // released in another order than made, several times over.
  const std::vector<size_t> sizes = {600 << 10, 1 << 20,       64,        700 << 10,
                                     3 << 20,   (2 << 20) - 1, 512 << 10, 100};
  for (int round = 0; round < 3; ++round) {
    std::vector<unsigned char*> blocks;
    for (size_t i = 0; i < sizes.size(); ++i) {
      auto* block = static_cast<unsigned char*>(allocatePixels(sizes[i]));
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
      std::memset(block, static_cast<int>(i + 1), sizes[i]);
      blocks.push_back(block);
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_EQ(blocks[i][0], i + 1) << sizes[i];
      EXPECT_EQ(blocks[i][sizes[i] - 1], i + 1) << sizes[i];
    }
    for (size_t i = 0; i < sizes.size(); i += 2) releasePixels(blocks[i]);
    for (size_t i = 1; i < sizes.size(); i += 2) releasePixels(blocks[i]);
  }
  releasePixels(nullptr);
}

TEST(PixelMemoryTest, AResizedBlockKeepsItsBytes) {
  // From a small block to a shared page, to large pages, and back to a small block.
  size_t size = 100;
  auto* block = static_cast<unsigned char*>(allocatePixels(size));
  for (size_t next : {size_t{900} << 10, size_t{5} << 20, size_t{50}}) {
    for (size_t i = 0; i < size; ++i) block[i] = static_cast<unsigned char>(i * 7 + size);
    auto* resized = static_cast<unsigned char*>(reallocatePixels(block, size, next));
    ASSERT_NE(resized, nullptr);
    for (size_t i = 0; i < std::min(size, next); ++i)
      ASSERT_EQ(resized[i], static_cast<unsigned char>(i * 7 + size)) << next << " at " << i;
    block = resized;
    size = next;
  }
  releasePixels(block);
}

}  // namespace
