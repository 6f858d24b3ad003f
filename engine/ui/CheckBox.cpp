/*
 * Loads the two pictures and draws the cross after the box, so that it lies on top.
 */
#include "engine/ui/CheckBox.h"

#include "engine/graphics/Renderer.h"

namespace engine::ui {

void CheckBox::loadTextures(const std::string& box, const std::string& cross, PictureSource source) {
  if (!box.empty()) _box = findPicture(box, source);
  if (!cross.empty()) _cross = findPicture(cross, source);
  // The box alone sets the size; the cross is drawn into that same area, whatever its own size.
  if (getContentSize() == Size()) setContentSize(_box.rect.size);
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& transform) {
  const Rect area(Vec2(), getContentSize());
  drawPicture(renderer, *this, _box, transform, area, getDisplayedColor());
  if (_selected) drawPicture(renderer, *this, _cross, transform, area, getDisplayedColor());
}

}  // namespace engine::ui
