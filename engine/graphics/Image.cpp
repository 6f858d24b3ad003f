#include "engine/graphics/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/files/FileUtils.h"

namespace engine {

static_assert(sizeof(Color4B) == 4, "pixels are copied as packed RGBA bytes");

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);

bool startsWith(const std::string& bytes, std::string_view start) {
  return bytes.compare(0, start.size(), start) == 0;
}

}  // namespace

Image::Image(int width, int height, const Color4B& fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

std::optional<Image> Image::load(const std::string& path) {
  const auto file = FileUtils::readFullPath(path);
  if (!file) return std::nullopt;
  const auto* bytes = reinterpret_cast<const uint8_t*>(file->data());
  if (file->size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const int size = static_cast<int>(file->size());
  int width = 0, height = 0;
  const bool webp = WebPGetInfo(bytes, file->size(), &width, &height);
  // The decoder knows more formats than these; the pack has no others, and no other is trusted.
  if (!webp && !startsWith(*file, kPngSignature) && !startsWith(*file, kJpegSignature)) return std::nullopt;
  if (!webp && !stbi_info_from_memory(bytes, size, &width, &height, nullptr)) return std::nullopt;
  // What a header claims is not decoded when no picture of the game comes near it.
  if (static_cast<int64_t>(width) * height > kMostPixels) return std::nullopt;
  using Decoded = std::unique_ptr<uint8_t, void (*)(void*)>;
  const Decoded rgba =
      webp ? Decoded(WebPDecodeRGBA(bytes, file->size(), &width, &height), WebPFree)
           : Decoded(stbi_load_from_memory(bytes, size, &width, &height, nullptr, 4), stbi_image_free);
  // A header of no size ("P5" alone, say) decodes to no pixels: that is no picture either.
  if (!rgba || width <= 0 || height <= 0) return std::nullopt;
  Image image(width, height, {});
  std::memcpy(static_cast<void*>(image._pixels.data()), rgba.get(), image._pixels.size() * sizeof(Color4B));
  return image;
}

bool Image::savePng(const std::string& path) const {
  return !_pixels.empty() && stbi_write_png(path.c_str(), _width, _height, 4, _pixels.data(), 0) != 0;
}

void Image::flipVertically() {
  if (_pixels.empty()) return;
  for (int row = 0; row < _height / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + _width, &at(0, _height - 1 - row));
  }
}

}  // namespace engine
