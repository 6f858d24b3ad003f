/*
 * Works out one axis at a time, settling the length first because the margins place the node by
 * it.
 */
#include "engine/scene/RelativeLayout.h"

#include <algorithm>

namespace engine {

void AxisLayout::apply(float parentLength, float anchor, float& nodePosition, float& nodeLength) const {
  if (size) nodeLength = parentLength * *size;
  if (lowMargin && highMargin) nodeLength = std::max(0.f, parentLength - *lowMargin - *highMargin);

  if (lowMargin) {
    nodePosition = *lowMargin + nodeLength * anchor;
  } else if (highMargin) {
    // Parent 200, margin 10, length 50, anchor 0.5: 200 - 10 - 25 = 165.
    nodePosition = parentLength - *highMargin - nodeLength * (1 - anchor);
  } else if (position) {
    nodePosition = parentLength * *position;
  }
}

}  // namespace engine
