#include "engine/graphics/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/GeometryText.h"

namespace engine {

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& name, Texture* texture) {
  if (!texture || !FileUtils::getInstance().exists(name)) return;
  const ValueMap file = readDictionary(name);
  for (const auto& [frameName, frame] : valueAt(file, "frames").asValueMap()) {
    _frames[frameName] = {texture, rectFromString(frame["frame"].asString())};
  }
}

SpriteFrame SpriteFrameCache::getSpriteFrame(const std::string& name) const {
  if (auto found = _frames.find(name); found != _frames.end()) return found->second;
  logAssetError(name, "no such sprite frame");
  return {};
}

SpriteFrame findPicture(const std::string& name, PictureSource source) {
  if (source == PictureSource::Frame) return SpriteFrameCache::getInstance().getSpriteFrame(name);
  return SpriteFrame::of(TextureCache::getInstance().addImage(name));
}

std::vector<SpriteFrame> findFrames(const std::string& format, int first, int count) {
  std::vector<SpriteFrame> frames;
  for (int n = first; n < first + count; ++n) {
    SpriteFrame frame = findPicture(engine::format(format.c_str(), n), PictureSource::Frame);
    if (frame) frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace engine
