#pragma once

#include <optional>

namespace engine {

// Where a node sits along one axis of its parent. Unset values leave the node as it is.
struct AxisLayout {
  // Fractions of the parent's length.
  std::optional<float> position;
  std::optional<float> size;
  // Distances from the parent's left or bottom edge, and its right or top edge; both stretch the node.
  std::optional<float> lowMargin;
  std::optional<float> highMargin;

  // Updates the node's position and length along the axis for a parent of that length.
  void apply(float parentLength, float anchor, float& nodePosition, float& nodeLength) const;
};

// Applied whenever the node's parent is resized.
struct RelativeLayout {
  AxisLayout x;
  AxisLayout y;
};

}  // namespace engine
