/*
 * Checks which slot a fixed-capacity ring hands out on each push and in what order iteration then
 * shows the contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RingBuffer.h"

namespace {

using engine::RingBuffer;

std::vector<std::string> contents(const RingBuffer<std::string>& ring) { return {ring.begin(), ring.end()}; }

// Slots are made as the buffer first fills; then the oldest is written over, in place.
TEST(RingBufferTest, KeepsTheLatestOldestFirstAndReusesTheOldestSlot) {
  // With room for three, "d" and "e" land in the slots that held "a" and "b", so iteration starts
  // at "c". A slot handed out again still holds its old text, so the caller has to assign over it.
  RingBuffer<std::string> ring(3);
  EXPECT_TRUE(ring.empty());
  ring.push() = "a";
  ring.push() = "b";
  EXPECT_EQ(contents(ring), (std::vector<std::string>{"a", "b"}));
  const std::string* first = &ring.front();
  ring.push() = "c";
  EXPECT_EQ(&ring.front(), first) << "made in the room reserved, never moved";
  ring.push() = "d";
  ring.push() = "e";
  EXPECT_EQ(contents(ring), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(ring.front(), "c");
  EXPECT_EQ(ring.back(), "e");
  const std::string* oldest = &ring.front();
  std::string& reused = ring.push();
  EXPECT_EQ(&reused, oldest);
  EXPECT_EQ(reused, "c") << "the oldest slot is handed out as it was";
}

}  // namespace
