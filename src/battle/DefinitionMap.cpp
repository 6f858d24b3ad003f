/*
 * Looks up groups, objects and keys in a definition map and answers with an empty value when
 * something is missing, so callers need no null checks. The required reads go through missingKey
 * and, on a failure, through report to reportFile, where repeated messages are stopped.
 */
#include "battle/DefinitionMap.h"

#include "core/data/GameData.h"
#include "engine/base/Log.h"
#include "engine/files/TmxMap.h"

namespace orvo::DefinitionMap {

using namespace engine;

namespace {

const TmxObjectGroup* group(const TmxMap* map, const char* name) {
  return map ? map->getObjectGroup(name) : nullptr;
}

}  // namespace

const ValueMap& properties(const TmxMap* map) {
  const TmxObjectGroup* obj = group(map, "Obj");
  // The reference leads into the map itself and is good only while the map lives. Without the
  // group it leads to the shared null value instead.
  return obj ? obj->properties : Value::Null.asValueMap();
}

const Value& property(const TmxMap* map, const std::string& key) { return valueAt(properties(map), key); }

const ValueMap& object(const TmxMap* map, const std::string& name) {
  const TmxObjectGroup* obj = group(map, "Obj");
  return obj ? obj->getObject(name) : Value::Null.asValueMap();
}

const ValueVector& launchers(const TmxMap* map) {
  const TmxObjectGroup* launcherGroup = group(map, "Launchers");
  return launcherGroup ? launcherGroup->objects : Value::Null.asValueVector();
}

std::optional<Vec2> requiredPoint(const TmxMap* map, const std::string& name) {
  const ValueMap& point = object(map, name);
  // The message is made only when it is needed: bullets read their centre in every step.
  if (point.count("x") && point.count("y"))
    return Vec2(valueAt(point, "x").asFloat(), valueAt(point, "y").asFloat());
  // Reached only when a coordinate is missing, so this call logs the problem and returns nothing.
  return requiredPoint(map, point, "the object \"" + name + "\"");
}

std::optional<Vec2> requiredPoint(const TmxMap* map, const ValueMap& object, const std::string& what) {
  if (!hasKeys(map, object, {"x", "y"}, what)) return std::nullopt;
  return Vec2(valueAt(object, "x").asFloat(), valueAt(object, "y").asFloat());
}

bool hasKeys(const TmxMap* map, const ValueMap& object, std::initializer_list<const char*> keys,
             const std::string& what) {
  const char* missing = missingKey(object, keys);
  if (missing) reportMissingKey(map, what, missing);
  return !missing;
}

const char* missingKey(const ValueMap& object, std::initializer_list<const char*> keys) {
  // The order of the list decides what is reported: with {"x", "y"}, an object lacking both is
  // logged for "x" alone.
  for (const char* key : keys) {
    if (!object.count(key)) return key;
  }
  return nullptr;
}

void reportMissingKey(const TmxMap* map, const std::string& what, const char* key) {
  report(map, what + " has no \"" + key + "\"; left out");
}

void report(const TmxMap* map, const std::string& problem) {
  reportFile(map ? map->getFileName() : "a definition map of no name", problem);
}

void report(const std::string& name, const std::string& problem) {
  reportFile(GameData::mapFile(name), problem);
}

void reportFile(const std::string& file, const std::string& problem) {
  LogSink& log = LogSink::getInstance();
  // The text searched for has to match the form in which writeAssetError records a problem;
  // otherwise a fault met in every step would be logged in every step.
  if (!log.contains(file + ": " + problem)) log.writeAssetError(file, problem);
}

}  // namespace orvo::DefinitionMap
