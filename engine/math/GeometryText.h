#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace engine {

// Readers of the text forms "{x,y}", "{w,h}" and "{{x,y},{w,h}}". White space is
// allowed; a text of any other form reads as all zeros.
Vec2 pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace engine
