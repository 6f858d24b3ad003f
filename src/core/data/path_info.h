#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace orvo {

// A flight path.
struct path_info {
  float delay = 0;
  std::string name;
  // In screen units, relative to where the flight starts.
  std::vector<engine::Vec2> points;
  // Applied to every point when an action is made from the path.
  float scale = 1;
  // With an entity's speed, times that action.
  float length = 0;

  void addPoint(const engine::Vec2& point) { points.push_back(point); }
};

}  // namespace orvo
