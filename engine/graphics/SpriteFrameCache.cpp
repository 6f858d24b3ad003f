#include "engine/graphics/SpriteFrameCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/GeometryText.h"

namespace engine {

namespace {

// The frames a list names, cut from the texture, each under its name after the prefix.
void readFrames(const std::string& list, Texture* texture, const std::string& prefix,
                std::unordered_map<std::string, SpriteFrame>& into) {
  const ValueMap file = readDictionary(list);
  for (const auto& [name, frame] : valueAt(file, "frames").asValueMap())
    into[prefix + name] = {texture, rectFromString(frame["frame"].asString())};
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& name, Texture* texture) {
  if (!texture || !FileUtils::getInstance().exists(name)) return;
  readFrames(name, texture, "", _frames);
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
    if (Texture* texture = TextureCache::getInstance().addImage(folder + "pictures.png"))
      readFrames(folder + "pictures.plist", texture, folder, _packed);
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

PoolVector<SpriteFrame> findFrames(const std::string& format, int first, int count) {
  PoolVector<SpriteFrame> frames;
  frames.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int n = first; n < first + count; ++n) {
    SpriteFrame frame = findPicture(engine::format(format.c_str(), n), PictureSource::Frame);
    if (frame) frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace engine
