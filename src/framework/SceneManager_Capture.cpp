#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "framework/SceneManager.h"
#include "framework/SpriteBlur.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kScreenshotKey = "screenshot";

}  // namespace

Sprite* SceneManager::ScreenShot(Node* node) {
  _screenShooting = true;
  Sprite* sprite =
      Sprite::createWithTexture(TextureCache::getInstance().addImage(captureNode(*node), kScreenshotKey));
  blurInPlace(*sprite);
  _screenShooting = false;
  return sprite;
}

void SceneManager::afterCapture(bool success, const std::string& file) {
  // An earlier capture may be cached under the same file name.
  TextureCache::getInstance().removeTextureForKey(file);
  Sprite* sprite = success ? Sprite::create(file) : nullptr;
  if (!sprite) return log("Capture screen failed.");
  blurInPlace(*sprite);
  sprite->setPosition(fitVec2XY(540, 960));
  if (_runningScene) _runningScene->addChild(sprite, Z_CAPTURE);
}

void SceneManager::blurInPlace(Sprite& sprite) {
  // A blur sprite hands on its picture, not its blur, so only the second radius shows.
  const RenderTexture* blurred = SpriteBlurer(SpriteBlur::create(&sprite, 8, 8), 20, 8);
  if (blurred) sprite.initWithSpriteFrame(blurred->getSprite()->getSpriteFrame());
}

RenderTexture* SceneManager::SpriteBlurer(Sprite* sprite, float radius, float samples) {
  SpriteBlur* blur = SpriteBlur::create(sprite, radius, samples);
  if (!blur) return nullptr;
  const Size size = blur->getContentSize();
  blur->setRotationSkewX(180);  // a render texture holds its picture upside down
  blur->setPosition({size.width / 2, size.height / 2});
  RenderTexture* target = RenderTexture::create(size);
  target->beginWithClear({0, 0, 0, 0});
  target->draw(*blur);
  target->end();
  return target;
}

}  // namespace orvo
