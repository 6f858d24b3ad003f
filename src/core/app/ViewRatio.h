#pragma once

#include "engine/math/Geometry.h"

namespace orvo {

// The visible size over the design size, by which design coordinates (1080 x 1920) become
// visible ones. The shell sets it up with the view; the scene manager's fit functions read it.
struct ViewRatio {
  engine::Size size{1, 1};

  float fitX(float x) const { return x * size.width; }
  float fitY(float y) const { return y * size.height; }
  engine::Vec2 fit(float x, float y) const { return {fitX(x), fitY(y)}; }
};

}  // namespace orvo
