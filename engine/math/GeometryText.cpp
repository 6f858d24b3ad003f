#include "engine/math/GeometryText.h"

#include <cstdio>

namespace engine {

Vec2 pointFromString(const std::string& text) {
  Vec2 point;
  char close = 0;
  std::sscanf(text.c_str(), " { %f , %f %c", &point.x, &point.y, &close);
  return close == '}' ? point : Vec2();
}

Size sizeFromString(const std::string& text) {
  const Vec2 point = pointFromString(text);
  return {point.x, point.y};
}

Rect rectFromString(const std::string& text) {
  Rect rect;
  char close = 0;
  std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } %c", &rect.origin.x, &rect.origin.y,
              &rect.size.width, &rect.size.height, &close);
  return close == '}' ? rect : Rect();
}

}  // namespace engine
