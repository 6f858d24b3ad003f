/*
 * Checks that Random repeats its draws for a given seed and that its two streams, range() and
 * systemRand(), are independent. Both are set by one seed() call, and each counts its own draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

namespace {

using engine::Random;

// Takes n values from each stream in turn, so 50 rounds give 100 values but a count of 50 per
// stream.
std::vector<int> draws(Random& random, int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) {
    values.push_back(random.range(1, 100));
    values.push_back(random.systemRand());
  }
  return values;
}

TEST(RandomTest, ASeedGivesTheSameDrawsInBothStreamsAndCountsThem) {
  Random random;
  random.seed(7);
  const std::vector<int> first = draws(random, 50);
  EXPECT_EQ(random.getDraws(), 50u);
  EXPECT_EQ(random.getSystemDraws(), 50u);
  random.seed(7);
  EXPECT_EQ(draws(random, 50), first);
  random.seed(8);
  EXPECT_NE(draws(random, 50), first);
}

// The streams are apart: how often one is drawn from leaves the other's numbers as they were.
TEST(RandomTest, TheSystemStandInNeverShiftsTheGamesDraws) {
  Random plain, mixed;
  plain.seed(3);
  mixed.seed(3);
  for (int i = 0; i < 20; ++i) {
    // Takes i extra system draws before each comparison, so the gap between the two objects keeps
    // growing while range() must still agree.
    for (int j = 0; j < i; ++j) mixed.systemRand();
    EXPECT_EQ(plain.range(0, 360), mixed.range(0, 360));
  }
}

TEST(RandomTest, TheSystemStandInCoversTheRangeOfRand) {
  Random random;
  random.seed(1);
  // Each starts at the opposite end, so the first value already replaces them.
  int low = Random::kSystemRandMax, high = 0;
  // With this many draws the chance of missing the lowest thousandth is 0.999^20000, about 2 in a
  // billion, and the fixed seed makes every run the same.
  for (int i = 0; i < 20000; ++i) {
    const int value = random.systemRand();
    ASSERT_GE(value, 0);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // Scaled by 2^-31, the values fill [0, 1).
  EXPECT_LT(low, Random::kSystemRandMax / 1000);
  EXPECT_GT(high, Random::kSystemRandMax - Random::kSystemRandMax / 1000);
}

}  // namespace
