/*
 * Reads a document on the first request for its name and answers the stored value from then on.
 */
#include "engine/files/DocumentCache.h"

#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"

namespace engine {

const Value& DocumentCache::json(const std::string& name) { return get(name, readJsonFile); }
const Value& DocumentCache::propertyList(const std::string& name) { return get(name, readPropertyList); }

const Value& DocumentCache::get(const std::string& name, Value (*read)(const std::string&)) {
  const auto [entry, isNew] = _documents.try_emplace(name);
  // A failed read leaves its null value stored, so it is not tried again.
  if (isNew) entry->second = read(name);
  return entry->second;
}

}  // namespace engine
