#include <algorithm>
#include <cmath>

#include "battle/DefinitionMap.h"
#include "battle/EaseType.h"
#include "battle/GameFactory.h"
#include "battle/RootNode.h"
#include "core/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/PortableMath.h"

namespace orvo {

using namespace engine;

namespace {

// A field that is not there reads as an empty one.
const std::string& field(const std::vector<std::string>& fields, size_t i) {
  static const std::string none;
  return i < fields.size() ? fields[i] : none;
}

}  // namespace

void GameFactory::split(const std::string& text, const std::string& delimiters,
                        std::vector<std::string>& fields) {
  if (text.empty() || delimiters.empty()) {
    fields.push_back(text);
    return;
  }
  size_t begin = 0;
  for (size_t end; (end = text.find_first_of(delimiters, begin)) != std::string::npos; begin = end + 1) {
    fields.push_back(text.substr(begin, end - begin));
  }
  fields.push_back(text.substr(begin));
}

Action* GameFactory::produceActionByString(const std::string& info, Action* end, const RootNode* entity) {
  // Every enemy and many bullets run scripts as they come: the fields keep their room.
  static std::vector<std::string> fields;
  fields.clear();
  split(info, "*", fields);
  const float delay = leadingFloat(field(fields, 0));
  const int path = leadingInt(field(fields, 1));
  const float duration = leadingFloat(field(fields, 2));
  const int ease = leadingInt(field(fields, 3));
  const int repeat = leadingInt(field(fields, 4));
  Action* motion = nullptr;
  if (path == -1) {
    if (fields.size() < 6) logError("motion script \"%s\" has no distance", info.c_str());
    const float distance = leadingFloat(field(fields, 5));
    const float heading = degreesToRadians(entity ? entity->getAngle() : 0);
    const Vec2 move(distance * portableCos(heading), distance * portableSin(heading));
    motion = act::repeat(withEase(act::moveBy(duration, move), ease), static_cast<unsigned>(repeat));
  } else {
    // The scale is whole, and counts only in a text of exactly six fields.
    const float scale = fields.size() == 6 ? std::trunc(leadingFloat(fields[5])) : 1;
    motion = produceActionByPath(path, duration, ease, repeat, scale);
  }
  return act::sequence({act::delay(delay), motion, end});
}

Action* GameFactory::produceActionByPath(int path, float duration, int ease, int repeat, float scale) {
  if (path == -1) return nullptr;
  const path_info* stored = GameData::getInstance()->getPath(path);
  if (!stored) {
    // Every enemy or bullet on the path asks for it again: once in the log is enough.
    DefinitionMap::reportFile(GameData::kPathsFile, format("no flight path \"path%d\"", path));
    return nullptr;
  }
  Action* motion = withEase(stored->createAction(duration, scale), ease);
  if (repeat == 1) return motion;
  if (repeat == -1) return act::repeatForever(motion);
  return act::repeat(motion, static_cast<unsigned>(repeat));
}

path_info GameFactory::producePathInfo(const std::string& text) {
  std::vector<std::string> fields;
  split(text, "*", fields);
  return {};
}

Action* GameFactory::produceAction(RootNode* entity, const path_info& path) {
  // Backward: the same points taken from the end, relative to it.
  std::vector<Vec2> points;
  for (auto p = path.points.rbegin(); p != path.points.rend(); ++p) {
    points.push_back((*p - path.points.rbegin()[0]) * path.scale);
  }
  const float speed = entity->getV();
  const float duration = speed > 0 ? path.length / speed : 0;
  return act::sequence({path.delay > 0 ? act::delay(path.delay) : nullptr, act::splineBy(duration, points, 0),
                        act::call([entity] { entity->pathCallback(); })});
}

Action* GameFactory::createDefaultRunAction() {
  return act::repeatForever(act::sequence({act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10})}));
}

}  // namespace orvo
