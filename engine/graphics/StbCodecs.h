#pragma once

#include <cstdint>
#include <string>

namespace engine::stb {

// The general PNG and JPEG decoder, built here so that the pixels it makes are in the memory of
// allocatePixels (large pages for a large picture).
bool info(const uint8_t* bytes, int size, int* width, int* height, int* channels);
// The pixels with that many channels, freed with releasePixels; null when the file cannot be decoded.
uint8_t* load(const uint8_t* bytes, int size, int* width, int* height, int channels);
bool writePng(const std::string& path, int width, int height, const void* rgba);

}  // namespace engine::stb
