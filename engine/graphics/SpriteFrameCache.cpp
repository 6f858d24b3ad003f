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

const SpriteFrame* SpriteFrameCache::findPackedFile(const std::string& name) {
  // Each name is looked up once; after that it is one search, with nothing to allocate.
  if (const auto known = _packed.find(name); known != _packed.end())
    return known->second ? &known->second : nullptr;
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  if (_foldersRead.insert(folder).second && FileUtils::getInstance().exists(folder + "pictures.plist")) {
    // A sheet that does not load is logged by the texture cache; its files are then looked for
    // on their own.
    if (Texture* texture = TextureCache::getInstance().addImage(folder + "pictures.png")) {
      const ValueMap sheet = readDictionary(folder + "pictures.plist");
      for (const auto& [file, frame] : valueAt(sheet, "frames").asValueMap())
        _packed[folder + file] = {texture, rectFromString(frame["frame"].asString())};
    }
  }
  const SpriteFrame& found = _packed[name];
  return found ? &found : nullptr;
}

SpriteFrame findPicture(const std::string& name, PictureSource source) {
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  if (source == PictureSource::Frame) return frames.getSpriteFrame(name);
  if (const SpriteFrame* packed = frames.findPackedFile(name)) return *packed;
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
