/*
 * Takes a new picture only once it is found, and draws it over the widget's whole content area.
 */
#include "engine/ui/ImageView.h"

#include "engine/graphics/Renderer.h"

namespace engine::ui {

void ImageView::loadTexture(const std::string& name, PictureSource source) {
  const SpriteFrame picture = findPicture(name, source);
  if (!picture) return;
  // Picture and name change together, so after a failed load the name still belongs to the picture
  // shown.
  _picture = picture;
  _pictureName = name;
  if (_unifySize || getContentSize() == Size()) setContentSize(getPictureSize());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform) {
  const Color4B grey{150, 150, 150, 255};
  const Color4B tint = isBright() ? getDisplayedColor() : tinted(getDisplayedColor(), grey);
  if (_picture) drawPicture(renderer, *this, _picture, transform, {Vec2(), getContentSize()}, tint);
}

}  // namespace engine::ui
