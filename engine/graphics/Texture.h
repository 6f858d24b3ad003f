#pragma once

#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"

namespace engine {

// A picture ready to be drawn. Its pixels stay in main memory: there is no GPU here.
class Texture : public Ref {
 public:
  explicit Texture(Image image) : _image(std::move(image)) {}

  const Image& getImage() const { return _image; }
  Size getSizeInPixels() const {
    return {static_cast<float>(_image.getWidth()), static_cast<float>(_image.getHeight())};
  }

 private:
  Image _image;
};

}  // namespace engine
