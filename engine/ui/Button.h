#pragma once

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A touch-enabled widget with a picture each for normal, pressed and dimmed.
class Button : public Widget {
 public:
  static Button* create() { return engine::create<Button>(); }
  Button() { setTouchEnabled(true); }

  // Empty names are skipped. A button without a size takes the normal picture's.
  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    PictureSource source = PictureSource::File);
  // The picture for its state now; the normal one stands in for those it lacks.
  const SpriteFrame& getShownPicture() const;

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  SpriteFrame _normal, _pressed, _disabled;
};

}  // namespace engine::ui
