#pragma once

#include "engine/base/Ref.h"
#include "engine/graphics/GpuHandle.h"
#include "engine/graphics/Image.h"

namespace engine {

// A picture ready to be drawn. Its pixels stay in main memory; a GL renderer keeps a copy
// of them on the GPU, made at first use and again after setImage.
class Texture : public Ref {
 public:
  explicit Texture(Image image) : _image(std::move(image)) {}
  ~Texture() override { _gpu.discard(false); }

  const Image& getImage() const { return _image; }
  void setImage(Image image) {
    _image = std::move(image);
    ++_version;
  }
  // The pixels to change in place; the GPU copy follows at the next draw.
  Image& changeImage() {
    ++_version;
    return _image;
  }
  Size getSizeInPixels() const {
    return {static_cast<float>(_image.getWidth()), static_cast<float>(_image.getHeight())};
  }
  uint64_t getVersion() const { return _version; }
  GpuHandle& gpu() const { return _gpu; }

 private:
  Image _image;
  uint64_t _version = 1;
  mutable GpuHandle _gpu;
};

}  // namespace engine
