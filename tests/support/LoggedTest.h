#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }

}  // namespace engine

#define EXPECT_AT(point, x, y) EXPECT_PRED3(testsupport::isAt, point, x, y)

namespace testsupport {

inline bool isAt(const engine::Vec2& point, float x, float y) { return point.fuzzyEquals({x, y}, 0.01f); }

// A test that fails on any logged error it did not ask for.
class LoggedTest : public ::testing::Test {
 protected:
  LoggedTest();
  ~LoggedTest() override;

  // True when an error containing the text has been logged. Forgets the errors so far.
  static bool tookError(const std::string& text);
};

}  // namespace testsupport
