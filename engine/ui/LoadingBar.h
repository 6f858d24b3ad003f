#pragma once

#include <algorithm>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar filled to a percentage: its picture shows from the left over that share of its width.
class LoadingBar : public Widget {
 public:
  static LoadingBar* create() { return engine::create<LoadingBar>(); }

  // A missing picture is logged and changes nothing; a bar without a size takes the picture's.
  void loadTexture(const std::string& name, PictureSource source = PictureSource::File);
  float getPercent() const { return _percent; }
  // Clamped to 0..100.
  void setPercent(float percent) { _percent = std::clamp(percent, 0.f, 100.f); }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  SpriteFrame _picture;
  float _percent = 0;
};

}  // namespace engine::ui
