#pragma once

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture stretched over the widget; dimmed, it shows in grey.
class ImageView : public Widget {
 public:
  static ImageView* create() { return engine::create<ImageView>(); }

  // A missing picture is logged and changes nothing. The widget takes the picture's
  // size when unify size is on or it has no size yet.
  void loadTexture(const std::string& name, PictureSource source = PictureSource::File);
  const std::string& getPictureName() const { return _pictureName; }
  const Size& getPictureSize() const { return _picture.rect.size; }
  bool isUnifySizeEnabled() const { return _unifySize; }
  void setUnifySizeEnabled(bool enabled) { _unifySize = enabled; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  std::string _pictureName;
  SpriteFrame _picture;
  bool _unifySize = false;
};

}  // namespace engine::ui
