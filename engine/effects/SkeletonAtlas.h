#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Instance.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

// The pictures a skeleton's ".atlas" file cuts from its pages:
//   {"pages": [{"image": file, "regions": {"picture": "{{x,y},{w,h}}", ...}}, ...]}
// Pictures are named as the skeleton's attachments name their "image". Skeletons whose
// atlases share a page share its texture, so that the renderer draws them in one batch.
//
// A page may carry named frames too, for pictures shown over its skeletons (a bar over a ship):
// a frames file beside it, the page's name with ".plist" for its extension, whose frames are cut
// from the page when it first loads, in place of frames of the same names. Such a picture then
// draws in its skeleton's batch.
class SkeletonAtlas {
 public:
  // Each file is read once; its pages load with it.
  static const SkeletonAtlas& of(const std::string& file);

  // Empty when the atlas does not hold the picture.
  const SpriteFrame* find(const std::string& picture) const;
  // Whether its file was there: a missing one cuts nothing.
  bool exists() const { return _exists; }

 private:
  friend class SkeletonAtlasCache;
  std::unordered_map<std::string, SpriteFrame> _regions;
  bool _exists = false;
};

class SkeletonAtlasCache {
 public:
  static SkeletonAtlasCache& getInstance() { return Instance<SkeletonAtlasCache>::get(); }
  const SkeletonAtlas& get(const std::string& file);

 private:
  std::map<std::string, std::unique_ptr<SkeletonAtlas>> _atlases;
  // Pages whose frames file has been read.
  std::unordered_set<std::string> _pagesCut;
};

}  // namespace engine
