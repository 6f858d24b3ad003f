#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

namespace engine {
class TmxMap;
}

namespace orvo {

// Reads of an entity's definition map: the "Obj" group holds the entity's properties and its
// named points, the "Launchers" group its launcher objects. A property that is missing reads as
// 0, false or empty. A point or key that the entity cannot do without is a data error: it is
// logged once, naming the map's file and what is missing, and the caller leaves out that entity
// or launcher while the battle goes on.
namespace DefinitionMap {

// The "Obj" group's properties; an empty map without a map or such a group.
const engine::ValueMap& properties(const engine::TmxMap* map);
const engine::Value& property(const engine::TmxMap* map, const std::string& key);
// An object of the "Obj" group by name; an empty map when there is none.
const engine::ValueMap& object(const engine::TmxMap* map, const std::string& name);
// The objects of the "Launchers" group, in the map's order; empty without one.
const engine::ValueVector& launchers(const engine::TmxMap* map);

// The "x" and "y" of the named object of the "Obj" group; nothing (logged) when it lacks them.
std::optional<engine::Vec2> requiredPoint(const engine::TmxMap* map, const std::string& name);
// The same for an object at hand; `what` names it in the message.
std::optional<engine::Vec2> requiredPoint(const engine::TmxMap* map, const engine::ValueMap& object,
                                          const std::string& what);
// True when the object has every key; otherwise logs the first one missing and answers false.
bool hasKeys(const engine::TmxMap* map, const engine::ValueMap& object,
             std::initializer_list<const char*> keys, const std::string& what);
// The first of the keys that the object lacks; null when it has them all. With missingKey, a
// caller that reads objects in a battle step makes its message only when there is one to log.
const char* missingKey(const engine::ValueMap& object, std::initializer_list<const char*> keys);
// Logs that the object named by `what` lacks the key and is left out.
void reportMissingKey(const engine::TmxMap* map, const std::string& what, const char* key);
// Logs a problem with the map once (the same text is not logged again while it is in the log).
void report(const engine::TmxMap* map, const std::string& problem);
// The same for the map of that name, which need not have been loaded: its file is named.
void report(const std::string& name, const std::string& problem);
// Logs a problem with any packaged file once, in the same way.
void reportFile(const std::string& file, const std::string& problem);

}  // namespace DefinitionMap

}  // namespace orvo
