/*
 * Builds a tween from the path's points, choosing its form by their number and scaling copies, so
 * the stored points stay unchanged.
 */
#include "core/data/path_info.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace orvo {

engine::Tween* path_info::createAction(float duration, float scaleBy) const {
  namespace act = engine::act;
  const auto at = [this, scaleBy](size_t i) { return points[i] * scaleBy; };
  switch (points.size()) {
    case 0:
    case 1:
      engine::logError("flight path \"%s\" has %zu points", name.c_str(), points.size());
      return act::delay(duration);
    case 2:
      return act::moveBy(duration, at(1));
    case 3:
      // The middle point serves as both control points: (0,0), (5,9), (10,0) bends toward (5,9)
      // and ends at (10,0).
      return act::bezierBy(duration, at(1), at(1), at(2));
    case 4:
      return act::bezierBy(duration, at(1), at(2), at(3));
    default: {
      std::vector<engine::Vec2> scaled;
      for (size_t i = 0; i < points.size(); ++i) scaled.push_back(at(i));
      return act::splineBy(duration, std::move(scaled), 0);
    }
  }
}

}  // namespace orvo
