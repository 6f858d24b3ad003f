#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/graphics/Image.h"

namespace engine {

// Decodes a JPEG a row at a time straight into the picture's RGBA pixels, grey ones spread to
// RGB. Answers nothing for a file the decoder refuses or warns about (a damaged stream, colours it
// does not turn into RGB), so that the general decoder reads it.
std::optional<Image> decodeJpeg(const uint8_t* bytes, size_t size);

}  // namespace engine
