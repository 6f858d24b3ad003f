#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class Tween;
}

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
  // The flight over `duration`, relative to where the node is when it starts, at `scale`: a move
  // for two points, a Bezier curve for three or four, a cardinal spline through five or more.
  // A path of fewer than two points is a data error: logged, and the node waits out the time.
  engine::Tween* createAction(float duration) const { return createAction(duration, scale); }
  // The same at another scale, leaving the path as it is.
  engine::Tween* createAction(float duration, float scaleBy) const;
};

}  // namespace orvo
