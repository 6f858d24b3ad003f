/*
 * Draws the left part of a picture, as wide as the percentage asks.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/graphics/Renderer.h"

namespace engine::ui {

void LoadingBar::loadTexture(const std::string& name, PictureSource source) {
  const SpriteFrame picture = findPicture(name, source);
  if (!picture) return;
  _picture = picture;
  if (getContentSize() == Size()) setContentSize(picture.rect.size);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform) {
  if (!_picture) return;
  const float share = _percent / 100;
  SpriteFrame shown = _picture;
  // The picture's width and the drawn width shrink by the same share, so it is cut, not squeezed:
  // at 25 percent, 200 becomes 50.
  shown.rect.size.width *= share;
  const Size& size = getContentSize();
  drawPicture(renderer, *this, shown, transform, {0, 0, size.width * share, size.height},
              getDisplayedColor());
}

}  // namespace engine::ui
