/*
 * Holds the portable sine, cosine and arc tangent to two standards. Against the C library's double
 * functions they may be off by one float step at most, over wide sweeps of arguments. Against a
 * table committed with the sources they must match in every bit, so a change of even one step
 * shows up there although the sweeps would allow it. Zeros, infinities and NaN have a test of
 * their own, since a distance in steps says little about them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/PortableMath.h"

namespace {

using namespace engine;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const char* const kBitsFile = ORVO_SOURCE_DIR "/tests/engine/math/portable_math_bits.txt";

// Comparing bits tells -0 from 0, which == does not, and memcpy reads them without breaking the
// aliasing rules.
uint32_t bitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// How many floats lie between the two: 0 when equal, 1 when neighbours.
int64_t ulpsApart(float a, float b) {
  const auto ordered = [](float value) {
    const int64_t bits = bitsOf(value);
    // Float bits hold a sign and a magnitude, so negative values are mirrored to make the integers
    // rise with the floats. Both zeros become 0, and the smallest positive and negative values
    // become 1 and -1, two apart. The 64-bit type keeps the difference from overflowing.
    return bits & 0x80000000 ? 0x80000000 - bits : bits;
  };
  return std::llabs(ordered(a) - ordered(b));
}

// Arguments as the battle makes them (whole and quarter degrees, several turns either way) and
// radians of every size up to where the accurate reduction ends.
std::vector<float> angleArguments() {
  std::vector<float> radians;
  // Quarters from -4320 to 4320 are -1080 to 1080 degrees, three turns either way.
  for (int quarter = -4 * 1080; quarter <= 4 * 1080; ++quarter)
    radians.push_back(degreesToRadians(quarter / 4.f));
  // Growing by a factor instead of a fixed amount gives small and large magnitudes equal
  // attention.
  for (float x = 1e-6f; x < 2.6e8f; x *= 1.0137f) {
    radians.push_back(x);
    radians.push_back(-x);
  }
  // Next to multiples of a quarter turn the sine or cosine is close to 0, where a small error in
  // the reduction is many float steps. The product is formed in double and rounded once.
  for (int k = -200; k <= 200; ++k) radians.push_back(static_cast<float>(k * 1.5707963267948966));
  return radians;
}

TEST(PortableMath, SineAndCosineAreWithinOneUnitOfTheExactValues) {
  // The C library's double functions, rounded to float, stand in for the exact values.
  for (const float x : angleArguments()) {
    const double exact = x;
    ASSERT_LE(ulpsApart(portableSin(x), static_cast<float>(std::sin(exact))), 1) << "sin " << x;
    ASSERT_LE(ulpsApart(portableCos(x), static_cast<float>(std::cos(exact))), 1) << "cos " << x;
  }
}

TEST(PortableMath, ArcTangentIsWithinOneUnitOfTheExactValue) {
  std::vector<float> sides;
  for (float v = 1e-5f; v < 1e6f; v *= 1.093f) sides.push_back(v);
  // Eighths add exact ratios, such as equal sides, and zero, which the growing sweep never
  // reaches.
  for (int k = 0; k <= 64; ++k) sides.push_back(k / 8.f);
  for (const float y : sides) {
    for (const float x : sides) {
      for (const float sy : {1.f, -1.f}) {
        for (const float sx : {1.f, -1.f}) {
          const float expected = static_cast<float>(std::atan2(double{sy * y}, double{sx * x}));
          ASSERT_LE(ulpsApart(portableAtan2(sy * y, sx * x), expected), 1)
              << "atan2 " << sy * y << " " << sx * x;
        }
      }
    }
  }
}

TEST(PortableMath, SpecialValuesAnswerAsTheCLibraryDoes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float x : {0.f, -0.f}) {
    EXPECT_EQ(bitsOf(portableSin(x)), bitsOf(x));
    EXPECT_EQ(portableCos(x), 1.f);
  }
  // Finite arguments of this size are expected to give NaN too, just as the infinities do.
  for (const float x : {kInfinity, -kInfinity, nan, 1e30f, -3e15f}) {
    EXPECT_TRUE(std::isnan(portableSin(x))) << x;
    EXPECT_TRUE(std::isnan(portableCos(x))) << x;
  }
  const float edges[] = {0.f, -0.f, 1.f, -1.f, kInfinity, -kInfinity, 1e-40f};
  for (const float y : edges) {
    for (const float x : edges) {
      // Bits are compared because the sign of a zero picks the answer: for x = -1, y = 0 gives pi
      // and y = -0 gives -pi. NaN is left to the checks below, which do not depend on its bits.
      EXPECT_EQ(bitsOf(portableAtan2(y, x)), bitsOf(std::atan2(y, x))) << "atan2 " << y << " " << x;
    }
  }
  EXPECT_TRUE(std::isnan(portableAtan2(nan, 1.f)));
  EXPECT_TRUE(std::isnan(portableAtan2(1.f, nan)));
}

// The inputs of the committed table: where the battle's arguments lie, and the awkward ones.
std::vector<std::vector<float>> tableInputs() {
  // A row of one value is an argument for sine and cosine, a row of two is y and x for the arc
  // tangent. The order is part of the table, since rows are matched to lines by position.
  std::vector<std::vector<float>> rows;
  for (int degrees = -1080; degrees <= 1080; degrees += 5)
    rows.push_back({degreesToRadians(static_cast<float>(degrees))});
  for (const float x : {0.f, -0.f, 1e-30f, 1e-8f, 0.5f, 0.7853982f, 1.5707964f, 3.1415927f, 10.f, 100.f,
                        1000.f, 12345.678f, 1e6f, 3e8f, 1e12f, 2e15f, kInfinity})
    rows.push_back({x});
  const float sides[] = {0.f,  -0.f, 1e-3f, -1e-3f,  0.5f,      -0.5f,     1.f,
                         -1.f, 3.f,  -3.f,  617.25f, kInfinity, -kInfinity};
  for (const float y : sides) {
    for (const float x : sides) rows.push_back({y, x});
  }
  return rows;
}

// Hexadecimal bits make text equality the same as bit equality, with no decimal rounding in
// between. The longest line has 33 characters, well within the buffer.
std::string tableLine(const std::vector<float>& row) {
  char line[96];
  if (row.size() == 1) {
    std::snprintf(line, sizeof line, "sincos %08x %08x %08x", bitsOf(row[0]), bitsOf(portableSin(row[0])),
                  bitsOf(portableCos(row[0])));
  } else {
    std::snprintf(line, sizeof line, "atan2 %08x %08x %08x", bitsOf(row[0]), bitsOf(row[1]),
                  bitsOf(portableAtan2(row[0], row[1])));
  }
  return line;
}

// The same file is checked on every compiler and processor; ORVO_UPDATE_MATH_BITS=1 writes it anew.
TEST(PortableMath, EveryOutputBitMatchesTheCommittedTable) {
  const auto rows = tableInputs();
  // Only the variable's presence counts, so even a value of 0 rewrites the table. The block ends
  // before the file is read, which closes the stream and lets the new table go through the same
  // comparison.
  if (std::getenv("ORVO_UPDATE_MATH_BITS")) {
    std::ofstream out(kBitsFile);
    out << "# input bits, then output bits: sincos X SIN COS, atan2 Y X ANGLE\n";
    for (const auto& row : rows) out << tableLine(row) << "\n";
    ASSERT_TRUE(out.good()) << kBitsFile;
  }
  std::ifstream in(kBitsFile);
  ASSERT_TRUE(in) << kBitsFile;
  std::vector<std::string> committed;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') committed.push_back(line);
  }
  // Must stop the test on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(committed.size(), rows.size()) << kBitsFile;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(tableLine(rows[i]), committed[i]) << "line " << i + 2;
  }
}

}  // namespace
