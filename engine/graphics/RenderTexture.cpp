#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/schedule/MainThreadQueue.h"

namespace engine {

namespace {

int clampToPixel(float value, int limit) {
  return static_cast<int>(std::clamp(value, 0.f, static_cast<float>(limit)));
}

void blend(Color4B& under, const Color4B& over, const Color3B& tint, int opacity) {
  const int alpha = over.a * opacity / 255;
  const int rest = under.a * (255 - alpha) / 255;
  if (alpha == 0) return;
  const auto channel = [&](int below, int above, int shade) {
    return static_cast<uint8_t>((above * shade / 255 * alpha + below * rest) / (alpha + rest));
  };
  under = {channel(under.r, over.r, tint.r), channel(under.g, over.g, tint.g),
           channel(under.b, over.b, tint.b), static_cast<uint8_t>(alpha + rest)};
}

}  // namespace

void RenderTexture::beginWithClear(const Color4B& color) {
  _canvas = Image(static_cast<int>(_size.width), static_cast<int>(_size.height), color);
}

void RenderTexture::draw(Node& node, const Vec2& offset) {
  node.visit(*this, {1, 0, 0, 1, offset.x, offset.y});
}

void RenderTexture::end() { _sprite = Sprite::createWithTexture(make<Texture>(_canvas)); }

void RenderTexture::drawFrame(const SpriteFrame& frame, const Node& node, const AffineTransform& transform) {
  const Size& size = node.getContentSize();
  const Rect area = transform.applyToRect({Vec2(), size});
  if (area.size.width <= 0 || area.size.height <= 0) return;
  const AffineTransform toNode = transform.invert();
  const Image& source = frame.texture->getImage();
  const int right = clampToPixel(area.getMaxX() + 1, _canvas.getWidth());
  const int top = clampToPixel(area.getMaxY() + 1, _canvas.getHeight());

  for (int y = clampToPixel(area.getMinY(), top); y < top; ++y) {
    for (int x = clampToPixel(area.getMinX(), right); x < right; ++x) {
      const Vec2 local = toNode.apply({x + 0.5f, y + 0.5f});
      const float u = local.x / size.width, v = 1 - local.y / size.height;
      if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) continue;
      const int column = clampToPixel(frame.rect.origin.x + u * frame.rect.size.width, source.getWidth());
      const int row = clampToPixel(frame.rect.origin.y + v * frame.rect.size.height, source.getHeight());
      if (column == source.getWidth() || row == source.getHeight()) continue;
      blend(_canvas.at(x, y), source.at(column, row), node.getColor(), node.getOpacity());
    }
  }
}

Image captureNode(Node& node) {
  const Rect box = node.getBoundingBox();
  RenderTexture* target = RenderTexture::create(box.size);
  target->beginWithClear({0, 0, 0, 0});
  target->draw(node, -box.origin);
  target->end();
  Image image = target->getSprite()->getTexture()->getImage();
  image.flipVertically();
  return image;
}

void captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done) {
  const std::string path = std::filesystem::absolute(FileUtils::getInstance().getWritablePath()) / fileName;
  Scene* scene = Director::getInstance().getRunningScene();
  const bool saved = scene && captureNode(*scene).savePng(path);
  MainThreadQueue::getInstance().post([=] { done(saved, path); });
}

}  // namespace engine
