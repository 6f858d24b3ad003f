#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Geometry.h"

namespace engine {

// One object layer of a map. Each object is a map of "id", "name", "type", "x", "y",
// "width", "height" and "rotation", with its custom properties merged over them.
// "x" and "y" are the object's lower left corner with y growing upward, as on screen.
// "polylinePoints" and "points" (a polygon) hold {"x", "y"} maps exactly as in the
// file: relative to the object, y growing downward.
struct TmxObjectGroup {
  std::string name;
  ValueMap properties;
  ValueVector objects;

  // The first object of that name; an empty map when there is none.
  const ValueMap& getObject(const std::string& objectName) const;
};

// A map in the Tiled editor's format. Tile layers are not read: the game has none.
class TmxMap : public Ref {
 public:
  // Logs and answers null for a missing (unless asked not to log that) or malformed file. While
  // maps are kept for later reads, a file read before and unchanged since answers the map read then.
  static TmxMap* create(const std::string& name, FileUtils::IfMissing ifMissing = FileUtils::IfMissing::Log);
  // While on, the maps read from files are kept, and every later read of the process takes them
  // instead of reading the files again, as long as each file keeps the size and time of change it
  // had. For a process that starts the game over and over on one pack (the fuzz targets). Off by
  // default; turning it off lets go of the kept maps. Main thread only.
  static void keepMapsForLaterReads(bool keep);
  bool init(const std::string& name, FileUtils::IfMissing ifMissing = FileUtils::IfMissing::Log);
  // The path it was read from, for messages about its content.
  const std::string& getFileName() const { return _fileName; }

  // In tiles.
  const Size& getMapSize() const { return _mapSize; }
  const Size& getTileSize() const { return _tileSize; }
  const std::string& getOrientation() const { return _orientation; }
  const ValueMap& getProperties() const { return _properties; }
  // In file order, those inside group layers included.
  const std::vector<TmxObjectGroup>& getObjectGroups() const { return _groups; }
  // The first group of that name, or null.
  const TmxObjectGroup* getObjectGroup(const std::string& name) const;

 private:
  std::string _fileName;
  Size _mapSize;
  Size _tileSize;
  std::string _orientation;
  ValueMap _properties;
  std::vector<TmxObjectGroup> _groups;
};

}  // namespace engine
