#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/graphics/Image.h"

namespace engine {

// Decodes the kind of PNG that the pack is made of, 8-bit RGBA and not interlaced, in one pass
// over the pixels: each row is inflated into a small buffer and unfiltered from there straight
// into the picture. Answers nothing for every other kind of file, and for any file it has a doubt
// about (a chunk it does not know, a damaged stream), so that the general decoder reads it as it
// reads every other picture.
std::optional<Image> decodePlainPng(const uint8_t* bytes, size_t size);

}  // namespace engine
