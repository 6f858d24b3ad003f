/*
 * Checks how BlockPool rounds requests up to size classes and hands freed blocks out again. A
 * block let go joins the list of its class, and the next request of that class gets it back. That
 * can only be seen where the pool keeps its blocks, so tests that depend on it skip themselves
 * when keepsBlocks() is false. Each deallocate is passed the size its block was requested with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "engine/base/BlockPool.h"
#include "engine/base/Ref.h"

namespace {

using namespace engine;

bool aligned(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block) % BlockPool::kAlignment == 0;
}

TEST(BlockPool, ClassesHoldTheirRequestsWithLittleWaste) {
  if (!BlockPool::keepsBlocks()) GTEST_SKIP() << "blocks go back to the heap under the sanitizer";
  for (std::size_t size = 1; size <= 32768; ++size) {
    const std::size_t block = BlockPool::blockSize(size);
    ASSERT_GE(block, size);
    // At most an eighth more than asked, or one grain for the smallest.
    ASSERT_LE(block, size + std::max<std::size_t>(15, size / 8)) << size;
    ASSERT_EQ(block % BlockPool::kAlignment, 0u) << size;
  }
  // Above 32768 there are no classes, and the size comes back unchanged.
  EXPECT_EQ(BlockPool::blockSize(32769), 32769u);
}

TEST(BlockPool, ALetGoBlockServesTheNextRequestOfItsClass) {
  if (!BlockPool::keepsBlocks()) GTEST_SKIP() << "blocks go back to the heap under the sanitizer";
  // Each size, then another request of the same class.
  const std::size_t cases[][2] = {{1, 16},    {17, 30},     {256, 241},    {257, 288},
                                  {385, 400}, {5000, 5100}, {32768, 30721}};
  // The pairs sit at the edges of classes: 241 and 256 share one, and 257 opens the next, which
  // reaches to 288.
  for (const auto& [size, sameClass] : cases) {
    void* first = BlockPool::allocate(size);
    ASSERT_TRUE(aligned(first));
    BlockPool::deallocate(first, size);
    void* second = BlockPool::allocate(sameClass);
    EXPECT_EQ(second, first) << size << " then " << sameClass;
    // Two blocks taken at once are apart.
    void* third = BlockPool::allocate(size);
    EXPECT_NE(third, second);
    BlockPool::deallocate(third, size);
    BlockPool::deallocate(second, sameClass);
  }
}

// Has no allocation code of its own, so any reuse of its memory comes with Ref.
struct Shot : Ref {
  double position[6] = {};
};

TEST(BlockPool, AFreedObjectsMemoryServesTheNextOfItsSize) {
  if (!BlockPool::keepsBlocks()) GTEST_SKIP() << "blocks go back to the heap under the sanitizer";
  auto* shot = new Shot();
  // Only the address is kept, for comparing; the object is gone after release().
  const void* was = shot;
  shot->release();
  auto* next = new Shot();
  EXPECT_EQ(static_cast<const void*>(next), was);
  next->release();
}

TEST(BlockPool, BlocksMayBeLetGoOnAnotherThreadThanTheirs) {
  void* block = BlockPool::allocate(48);
  // The other thread's lists take it.
  std::thread([block] {
    BlockPool::deallocate(block, 48);
    // Takes a block and returns it, so the list is used once more before the thread ends.
    BlockPool::deallocate(BlockPool::allocate(48), 48);
  }).join();
  void* mine = BlockPool::allocate(48);
  EXPECT_TRUE(aligned(mine));
  BlockPool::deallocate(mine, 48);
}

}  // namespace
