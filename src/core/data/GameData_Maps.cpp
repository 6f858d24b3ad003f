#include <cmath>

#include "core/app/AppManager.h"
#include "core/data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"

namespace orvo {

using namespace engine;

namespace {

struct MapFamily {
  const char* nameFormat;
  int count;
  const char* directoryFormat;
};

// Farther than this from the map's origin is no point of a path on the screen.
constexpr float kFarthestPoint = 100000;

constexpr MapFamily kMapFamilies[] = {
    {"plane(%d)", 7, "data/plane/%s.tmx"},          {"missile(%d)", 7, "data/missile/%s.tmx"},
    {"laser(%d)", 7, "data/laser/%s.tmx"},          {"enemy(%d)", 28, "data/enemy/%s.tmx"},
    {"armor(%d)", 7, "data/armor/%s.tmx"},          {"boss(%d)", 10, "data/boss/%s.tmx"},
    {"wingman(%d)_left", 7, "data/wingman/%s.tmx"}, {"wingman(%d)_right", 7, "data/wingman/%s.tmx"},
    {"bullet(%d)", 24, "data/bullet/%s.tmx"},       {"enemyBullet(%d)", 15, "data/enemyBullet/%s.tmx"},
};

}  // namespace

void GameData::onLoadPlanes() {
  for (const MapFamily& family : kMapFamilies) {
    for (int i = 0; i < family.count; ++i) addTmx(format(family.nameFormat, i), family.directoryFormat);
  }
  loadPaths();
}

void GameData::addTmx(const std::string& name, const char* directoryFormat) {
  if (TmxMap* map = onLoadTmx(name, directoryFormat)) _maps.emplace(name, map);
}

TmxMap* GameData::onLoadTmx(const std::string& name, const char* directoryFormat) {
  // A family may have fewer maps than its count: a missing one is no fault.
  return TmxMap::create(format(directoryFormat, name.c_str()), FileUtils::IfMissing::Quiet);
}

void GameData::loadPaths() {
  const TmxMap* map = TmxMap::create(kPathsFile);
  if (!map) return;
  const TmxObjectGroup* group = map->getObjectGroup("paths");
  if (!group) return logAssetError(kPathsFile, "no object group \"paths\"");
  const ViewRatio& ratio = AppManager::getInstance()->getViewRatio();
  for (const Value& object : group->objects) {
    path_info path;
    path.name = object["name"].asString();
    // The map's y grows downward, the screen's upward.
    bool finite = true;
    for (const Value& point : object["polylinePoints"].asValueVector()) {
      const float x = point["x"].asFloat(), y = point["y"].asFloat();
      finite = finite && std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= kFarthestPoint &&
               std::fabs(y) <= kFarthestPoint;
      path.addPoint(ratio.fit(x, -y));
    }
    // A path that leads nowhere would hold its enemies for ever: it is left out, as if missing.
    if (!finite || path.points.size() < 2) {
      logAssetError(kPathsFile, format("path \"%s\": fewer than two points, or one beyond %g or of no number",
                                       path.name.c_str(), kFarthestPoint));
      continue;
    }
    _paths.emplace(path.name, std::move(path));
  }
}

void GameData::reloadTmx(const std::string& name) {
  _maps.erase(name);
  const std::string file = mapFile(name);
  if (!FileUtils::getInstance().exists(file)) return;
  if (TmxMap* map = TmxMap::create(file)) _maps.emplace(name, map);
}

void GameData::reloadPaths() {
  _paths.clear();
  loadPaths();
}

std::string GameData::mapFile(const std::string& name) {
  // Every family lies in the folder named like its maps before their number.
  return "data/" + name.substr(0, name.find('(')) + "/" + name + ".tmx";
}

TmxMap* GameData::getData(const std::string& name) const {
  const auto found = _maps.find(name);
  return found == _maps.end() ? nullptr : found->second.get();
}

const TmxObjectGroup* GameData::getLauncherInfo(int n) const {
  const TmxMap* map = getData("launcherInfo");
  return map ? map->getObjectGroup(format("launcher(%d)", n)) : nullptr;
}

const path_info* GameData::getPath(int n) const {
  const auto found = _paths.find(format("path%d", n));
  return found == _paths.end() ? nullptr : &found->second;
}

}  // namespace orvo
