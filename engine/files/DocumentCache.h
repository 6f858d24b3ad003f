#pragma once

#include <map>
#include <string>

#include "engine/base/Instance.h"
#include "engine/base/Value.h"

namespace engine {

// Parses each layout, skeleton and particle file once, however many nodes are made from it.
// A missing or malformed file is logged once and reads as a null value.
class DocumentCache {
 public:
  static DocumentCache& getInstance() { return Instance<DocumentCache>::get(); }

  // The references stay valid for the life of the cache.
  const Value& json(const std::string& name);
  const Value& propertyList(const std::string& name);

 private:
  const Value& get(const std::string& name, Value (*read)(const std::string&));

  std::map<std::string, Value> _documents;
};

}  // namespace engine
