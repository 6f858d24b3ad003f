#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Instance.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

// Where a picture's name is looked up.
enum class PictureSource { File, Frame };

// Named frames. A frames file is a property list whose "frames" dictionary maps each
// name to a dictionary with its rectangle, "{{x,y},{w,h}}", under "frame".
//
// A folder may pack its picture files into one sheet: its "pictures.plist" is a frames file
// whose frames are named by the files' names in the folder, cut from "pictures.png" beside it.
// Such a file is found there by its own name, so that pictures shown together draw together.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance() { return Instance<SpriteFrameCache>::get(); }

  // Cuts the file's frames from the texture. Not every texture has such a file, so a
  // missing one, like a null texture, quietly adds nothing.
  void addSpriteFramesWithFile(const std::string& name, Texture* texture);
  bool contains(const std::string& name) const { return _frames.count(name) != 0; }
  // Logs an unknown name and answers an empty frame.
  SpriteFrame getSpriteFrame(const std::string& name) const;
  // The picture file of that name as its folder's sheet packs it; null when it does not.
  const SpriteFrame* findPackedFile(const std::string& name);

 private:
  std::unordered_map<std::string, SpriteFrame> _frames;
  // Packed files by their names, read a folder at a time; a name looked up that no sheet
  // packs holds an empty frame.
  std::unordered_map<std::string, SpriteFrame> _packed;
  std::unordered_set<std::string> _foldersRead;
};

// The picture of that name from either source, a file from its folder's sheet where it is
// packed; empty (and logged) when it is missing.
SpriteFrame findPicture(const std::string& name, PictureSource source);
// The frames of a frame animation, in order: the names the printf-style format (one integer
// field) gives for first, first + 1, ... first + count - 1. Missing ones are logged and left out.
PoolVector<SpriteFrame> findFrames(const std::string& format, int first, int count);

}  // namespace engine
