#include "engine/math/GeometryText.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

// Reads texts such as " { { 1 , 2 } , { 3 , 4 } }" as the format " { { %f , %f } , { %f , %f } %c"
// of scanf would, without its cost per call: white space is skipped before every mark and number.
class Reader {
 public:
  explicit Reader(const std::string& text) : _at(text.c_str()) {}

  bool mark(char expected) {
    while (std::isspace(static_cast<unsigned char>(*_at))) ++_at;
    if (*_at != expected) return false;
    ++_at;
    return true;
  }
  bool number(float& into) {
    char* end = nullptr;
    into = std::strtof(_at, &end);
    if (end == _at) return false;
    _at = end;
    return true;
  }

 private:
  const char* _at;
};

}  // namespace

Vec2 pointFromString(const std::string& text) {
  Reader in(text);
  Vec2 point;
  const bool read = in.mark('{') && in.number(point.x) && in.mark(',') && in.number(point.y) && in.mark('}');
  return read ? point : Vec2();
}

Size sizeFromString(const std::string& text) {
  const Vec2 point = pointFromString(text);
  return {point.x, point.y};
}

Rect rectFromString(const std::string& text) {
  Reader in(text);
  Rect rect;
  const bool read = in.mark('{') && in.mark('{') && in.number(rect.origin.x) && in.mark(',') &&
                    in.number(rect.origin.y) && in.mark('}') && in.mark(',') && in.mark('{') &&
                    in.number(rect.size.width) && in.mark(',') && in.number(rect.size.height) &&
                    in.mark('}') && in.mark('}');
  return read ? rect : Rect();
}

}  // namespace engine
