/*
 * Keeps up to three pictures and, at each draw, picks one from the widget's bright and highlighted
 * state.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/Renderer.h"

namespace engine::ui {

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
  const auto load = [source](const std::string& name, SpriteFrame& slot) {
    // A name that yields no picture leaves its slot as it was, so one loaded earlier stays.
    if (const SpriteFrame picture = name.empty() ? SpriteFrame() : findPicture(name, source)) slot = picture;
  };
  load(normal, _normal);
  load(pressed, _pressed);
  load(disabled, _disabled);
  if (getContentSize() == Size()) setContentSize(_normal.rect.size);
}

const SpriteFrame& Button::getShownPicture() const {
  // Dimmed is tested first: a disabled picture wins even while highlighted. Without one, a dimmed,
  // highlighted button still shows its pressed picture, in grey.
  if (!isBright() && _disabled) return _disabled;
  return isHighlighted() && _pressed ? _pressed : _normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& transform) {
  // A dimmed button without a picture of its own shows its normal one in grey.
  const Color4B grey{150, 150, 150, 255};
  const Color4B tint = isBright() || _disabled ? getDisplayedColor() : tinted(getDisplayedColor(), grey);
  drawPicture(renderer, *this, getShownPicture(), transform, {Vec2(), getContentSize()}, tint);
}

}  // namespace engine::ui
