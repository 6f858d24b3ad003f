#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

// A rectangle of a texture, in pixels from its top left corner. False when there is no texture.
struct SpriteFrame {
  RefPtr<Texture> texture;
  Rect rect;

  // The whole texture.
  static SpriteFrame of(Texture* texture) {
    return {texture, {Vec2(), texture ? texture->getSizeInPixels() : Size()}};
  }
  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
