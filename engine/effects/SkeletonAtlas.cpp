/*
 * Loads atlas files on first request and answers which part of which page a picture is cut from. A
 * lookup enters through SkeletonAtlas::of, has the cache read the file if it is new, and ends with
 * find on the returned atlas. Problems leave that atlas with fewer regions or none, so callers
 * still get an atlas to ask.
 */
#include "engine/effects/SkeletonAtlas.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/files/DocumentCache.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/GeometryText.h"

namespace engine {

const SkeletonAtlas& SkeletonAtlas::of(const std::string& file) {
  return SkeletonAtlasCache::getInstance().get(file);
}

const SpriteFrame* SkeletonAtlas::find(const std::string& picture) const {
  if (_regions.empty()) return nullptr;
  const auto found = _regions.find(picture);
  return found == _regions.end() ? nullptr : &found->second;
}

const SkeletonAtlas& SkeletonAtlasCache::get(const std::string& file) {
  std::unique_ptr<SkeletonAtlas>& atlas = _atlases[file];
  if (atlas) return *atlas;
  // Stored before anything is read, so a missing or malformed file is remembered as an empty atlas
  // and not read again.
  atlas = std::make_unique<SkeletonAtlas>();
  // An empty atlas cuts nothing: its skeleton's pictures are files.
  const std::optional<std::string> text = FileUtils::getInstance().read(file);
  atlas->_exists = text.has_value();
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return *atlas;
  const Value& document = DocumentCache::getInstance().json(file);
  if (document.getType() != Value::Type::MAP) return *atlas;
  const Value& pages = document["pages"];
  if (pages.getType() != Value::Type::VECTOR) return *atlas;
  for (const Value& page : pages.asValueVector()) {
    if (page.getType() != Value::Type::MAP) continue;
    const std::string image = page["image"].asString();
    const Value& regions = page["regions"];
    if (image.empty() || regions.getType() != Value::Type::MAP) {
      logAssetError(file, "a page without an \"image\" or its \"regions\"");
      continue;
    }
    // A page that does not load is logged by the texture cache; its pictures fall back to files.
    Texture* texture = TextureCache::getInstance().addImage(image);
    if (!texture) continue;
    // Atlases can share a page; insert reports true only the first time, so its frames are added
    // once. For "ships.png" the frames file is "ships.plist".
    if (_pagesCut.insert(image).second)
      SpriteFrameCache::getInstance().addSpriteFramesWithFile(image.substr(0, image.rfind('.')) + ".plist",
                                                              texture);
    for (const auto& [picture, rect] : regions.asValueMap())
      atlas->_regions[picture] = {texture, rectFromString(rect.asString())};
  }
  return *atlas;
}

}  // namespace engine
