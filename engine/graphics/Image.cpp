/*
 * Owns blocks of RGBA pixels and fills them from image files. load() picks a decoder by the file's
 * first bytes, not its path, and checks the claimed size before it decodes. Each block is held
 * with the function that frees it, and an image without pixels holds a null block, which the
 * copying, saving and flipping code tests for.
 */
#include "engine/graphics/Image.h"

#include <webp/decode.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/graphics/JpegDecoder.h"
#include "engine/graphics/PixelMemory.h"
#include "engine/graphics/PngDecoder.h"
#include "engine/graphics/StbCodecs.h"

namespace engine {

static_assert(sizeof(Color4B) == 4, "pixels are copied as packed RGBA bytes");

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);

bool startsWith(const std::string& bytes, std::string_view start) {
  // compare() stops at the end of the bytes, so a file shorter than the signature simply differs.
  return bytes.compare(0, start.size(), start) == 0;
}

}  // namespace

Image::Releaser::Releaser() : release(releasePixels) {}

// Negative sizes become 0, and a picture with no area allocates nothing.
Image::Image(int width, int height) : _width(std::max(width, 0)), _height(std::max(height, 0)) {
  if (pixelCount() == 0) return;
  void* block = allocatePixels(pixelCount() * sizeof(Color4B));
  if (!block) throw std::bad_alloc();
  _pixels.reset(static_cast<Color4B*>(block));
}

Image Image::unfilled(int width, int height) {
  try {
    return Image(width, height);
  } catch (const std::bad_alloc&) {
    // A failed allocation becomes an empty image, which load() notices by its null pixels.
    return Image();
  }
}

Image::Image(int width, int height, const Color4B& fill) : Image(width, height) {
  std::fill_n(_pixels.get(), pixelCount(), fill);
}

Image Image::cleared(int width, int height) {
  Image image;
  image._width = std::max(width, 0);
  image._height = std::max(height, 0);
  if (image.pixelCount() == 0) return image;
  image._pixels.reset(static_cast<Color4B*>(std::calloc(image.pixelCount(), sizeof(Color4B))));
  if (!image._pixels) throw std::bad_alloc();
  return image;
}

Image Image::adopt(int width, int height, void* rgba, Release release) {
  Image image;
  // A whole new pointer is assigned because reset() would keep the old release function.
  image._pixels = std::unique_ptr<Color4B, Releaser>(static_cast<Color4B*>(rgba), Releaser{release});
  image._width = width;
  image._height = height;
  return image;
}

Image::Image(const Image& other) : Image(other._width, other._height) {
  if (_pixels)
    std::memcpy(static_cast<void*>(_pixels.get()), other._pixels.get(), pixelCount() * sizeof(Color4B));
}

Image& Image::operator=(const Image& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves this image as it
  // was.
  if (this != &other) *this = Image(other);
  return *this;
}

// The source's size drops to 0 along with its pixels, so it stays a valid empty image.
Image::Image(Image&& other) noexcept
    : _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)) {}

Image& Image::operator=(Image&& other) noexcept {
  _width = std::exchange(other._width, 0);
  _height = std::exchange(other._height, 0);
  _pixels = std::move(other._pixels);
  return *this;
}

std::optional<Image> Image::load(const std::string& path) {
  const auto file = FileUtils::readFullPath(path);
  if (!file) return std::nullopt;
  const auto* bytes = reinterpret_cast<const uint8_t*>(file->data());
  // Checked before the cast below, as the stb calls take the size as an int.
  if (file->size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const int size = static_cast<int>(file->size());
  int width = 0, height = 0;
  const bool webp = WebPGetInfo(bytes, file->size(), &width, &height);
  // The decoder knows more formats than these; the pack has no others, and no other is trusted.
  if (!webp && !startsWith(*file, kPngSignature) && !startsWith(*file, kJpegSignature)) return std::nullopt;
  int channels = 0;
  if (!webp && !stb::info(bytes, size, &width, &height, &channels)) return std::nullopt;
  // What a header claims is not decoded when no picture of the game comes near it.
  if (static_cast<int64_t>(width) * height > kMostPixels) return std::nullopt;
  // When this decoder or the JPEG one below returns nothing, control falls through to stb::load().
  if (!webp && startsWith(*file, kPngSignature)) {
    if (auto image = decodePlainPng(bytes, file->size())) return image;
  }
  if (!webp && startsWith(*file, kJpegSignature)) {
    if (auto image = decodeJpeg(bytes, file->size())) return image;
  }
  if (webp) {
    // Decoded straight into the picture's own pixels.
    Image image = unfilled(width, height);
    // Bytes per row: a picture 100 pixels wide has a stride of 400. The pixel limit above keeps it
    // within an int.
    const size_t stride = static_cast<size_t>(width) * sizeof(Color4B);
    auto* out = reinterpret_cast<uint8_t*>(image._pixels.get());
    // A null block means either no memory or no area; both end as no image.
    if (!out || !WebPDecodeRGBAInto(bytes, file->size(), out, stride * height, static_cast<int>(stride)))
      return std::nullopt;
    return image;
  }
  // The decoder's block is in the memory pictures are made in, and is kept as it is.
  uint8_t* decoded = stb::load(bytes, size, &width, &height, 4);
  if (!decoded) return std::nullopt;
  // Owned before the size is tested, so the early return below frees the block too.
  Image image = adopt(width, height, decoded, releasePixels);
  // A header of no size ("P5" alone, say) decodes to no pixels: that is no picture either.
  if (width <= 0 || height <= 0) return std::nullopt;
  return image;
}

bool Image::savePng(const std::string& path) const {
  // An empty image writes no file and returns false.
  return _pixels && stb::writePng(path, _width, _height, _pixels.get());
}

void Image::flipVertically() {
  if (!_pixels) return;
  // Stops at the middle: with 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays. Going over
  // all rows would swap them back.
  for (int row = 0; row < _height / 2; ++row) {
    std::swap_ranges(&at(0, row), &at(0, row) + _width, &at(0, _height - 1 - row));
  }
}

}  // namespace engine
