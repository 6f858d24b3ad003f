/*
 * Builds sprites from pictures and draws them. The create functions here meet in
 * createWithSpriteFrame(), whose init step refuses a null texture and otherwise stores the frame
 * and takes over its size.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  return createWithSpriteFrame(findPicture(file, PictureSource::File));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrame(name));
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
  auto* sprite = make<Sprite>();
  return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  if (!texture) return false;
  setSpriteFrame({texture, rect});
  return true;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  _frame = frame;
  // Replaces any size set before, so a custom size must be set after the frame; draw() fills the
  // content size, not the frame's.
  setContentSize(frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
  drawPicture(renderer, *this, _frame, transform, {Vec2(), getContentSize()}, getDisplayedColor(), _blend,
              _programState.get());
}

}  // namespace engine
