#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

// A picture of which only a percentage shows: as a pie swept clockwise from twelve o'clock,
// or as a bar filled from the left.
class ProgressTimer : public Sprite {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(const SpriteFrame& frame, Type type = Type::Radial) {
    return make<ProgressTimer>(frame, type);
  }
  ProgressTimer(const SpriteFrame& frame, Type type) : _type(type) { setSpriteFrame(frame); }

  Type getType() const { return _type; }
  float getPercentage() const { return _percentage; }
  // Clamped to 0..100.
  void setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.f, 100.f); }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  Type _type;
  float _percentage = 0;
};

}  // namespace engine
