#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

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

  // What a reader made of one of the documents (a skeleton, a particle list), kept with it and
  // gone with the cache, so that a file is read once however many nodes are made from it; null
  // until kept.
  template <typename T>
  std::shared_ptr<const T> parsed(const Value& document) const {
    const auto found = _parsed.find({&document, std::type_index(typeid(T))});
    return found == _parsed.end() ? nullptr : std::static_pointer_cast<const T>(found->second);
  }
  template <typename T>
  void keepParsed(const Value& document, std::shared_ptr<const T> parsed) {
    _parsed[{&document, std::type_index(typeid(T))}] = std::move(parsed);
  }

 private:
  const Value& get(const std::string& name, Value (*read)(const std::string&));

  std::map<std::string, Value> _documents;
  std::map<std::pair<const Value*, std::type_index>, std::shared_ptr<const void>> _parsed;
};

}  // namespace engine
