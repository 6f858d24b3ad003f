#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

// RGBA pixels, top row first.
class Image {
 public:
  // A file whose header claims more pixels than this (8192 x 8192) is not decoded.
  static constexpr int64_t kMostPixels = int64_t{8192} * 8192;
  // Frees a block of pixels that a decoder allocated.
  using Release = void (*)(void*);

  Image() = default;
  Image(int width, int height, const Color4B& fill);
  // Takes over a decoder's block of width x height packed RGBA pixels, without copying them.
  static Image adopt(int width, int height, void* rgba, Release release);
  // Pixels left as they are, for a decoder that writes every one of them; no pixels when there
  // is no memory for them.
  static Image unfilled(int width, int height);
  // All pixels clear (0, 0, 0, 0), in memory that is not touched until written: for a large
  // picture that may be filled only in part.
  static Image cleared(int width, int height);
  Image(const Image& other);
  Image& operator=(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;

  // Decodes a PNG, JPEG or WebP file at a full path; nothing for a file that is none of them or
  // holds no pixels. Logs nothing; callable from any thread.
  static std::optional<Image> load(const std::string& path);
  bool savePng(const std::string& path) const;

  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  Color4B& at(int x, int row) { return _pixels.get()[static_cast<size_t>(row) * _width + x]; }
  const Color4B& at(int x, int row) const { return _pixels.get()[static_cast<size_t>(row) * _width + x]; }
  void flipVertically();

 private:
  struct Releaser {
    Releaser();
    explicit Releaser(Release r) : release(r) {}
    void operator()(Color4B* pixels) const { release(pixels); }
    Release release;
  };

  Image(int width, int height);
  size_t pixelCount() const { return static_cast<size_t>(_width) * _height; }

  int _width = 0;
  int _height = 0;
  std::unique_ptr<Color4B, Releaser> _pixels;
};

}  // namespace engine
