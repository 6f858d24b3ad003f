#pragma once

#include <cstdint>

// The emit action a launcher gives every bullet and laser it fires (RootNode::initEmitAction).
struct ShootInfo {
  // 1 a flight path, 3 a move, 8 an eased move along the heading.
  int32_t type = 0;
  int32_t pathId = 0;
  int32_t repeat = 0;
  // EASE_TYPE
  int32_t ease = 0;
  float speed = 0;
  float moveX = 0;
  float moveY = 0;
  float duration = 0;
};
