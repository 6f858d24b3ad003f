/*
 * Compiles stb's decoder and PNG writer into this one source file and wraps them in plain
 * functions.
 */
#include "engine/graphics/StbCodecs.h"

#include <cstdlib>

#include "engine/graphics/PixelMemory.h"

// These macros must precede the include, since stb falls back to malloc, realloc and free
// otherwise.
#define STBI_MALLOC(bytes) engine::allocatePixels(bytes)
#define STBI_REALLOC_SIZED(block, oldBytes, newBytes) engine::reallocatePixels(block, oldBytes, newBytes)
#define STBI_FREE(block) engine::releasePixels(block)
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::stb {

bool info(const uint8_t* bytes, int size, int* width, int* height, int* channels) {
  return stbi_info_from_memory(bytes, size, width, height, channels) != 0;
}

uint8_t* load(const uint8_t* bytes, int size, int* width, int* height, int channels) {
  // The null drops the file's own channel count; the pixels are converted to `channels`.
  return stbi_load_from_memory(bytes, size, width, height, nullptr, channels);
}

bool writePng(const std::string& path, int width, int height, const void* rgba) {
  // Stride 0 means tightly packed rows, width * 4 bytes each.
  return stbi_write_png(path.c_str(), width, height, 4, rgba, 0) != 0;
}

}  // namespace engine::stb
