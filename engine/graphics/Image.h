#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// RGBA pixels, top row first.
class Image {
 public:
  // A file whose header claims more pixels than this (8192 x 8192) is not decoded.
  static constexpr int64_t kMostPixels = int64_t{8192} * 8192;

  Image() = default;
  Image(int width, int height, const Color4B& fill);

  // Decodes a PNG, JPEG or WebP file at a full path; nothing for a file that is none of them or
  // holds no pixels. Logs nothing; callable from any thread.
  static std::optional<Image> load(const std::string& path);
  bool savePng(const std::string& path) const;

  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  Color4B& at(int x, int row) { return _pixels[static_cast<size_t>(row) * _width + x]; }
  const Color4B& at(int x, int row) const { return _pixels[static_cast<size_t>(row) * _width + x]; }
  void flipVertically();

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Color4B> _pixels;
};

}  // namespace engine
