#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// What was read of cached documents, kept by each document's address and name, so that a file
// is read once however many nodes are made from it. The name is part of the key because a
// document cache made anew (as between tests) may place another file's document at an address
// an earlier one had.
template <typename T>
class ParsedDocuments {
 public:
  // Null when nothing is kept for that document.
  std::shared_ptr<const T> find(const std::string& name, const Value& document) const {
    const auto found = _kept.find(&document);
    if (found == _kept.end()) return nullptr;
    for (const Kept& kept : found->second) {
      if (kept.name == name) return kept.parsed;
    }
    return nullptr;
  }
  void keep(const std::string& name, const Value& document, std::shared_ptr<const T> parsed) {
    _kept[&document].push_back({name, std::move(parsed)});
  }

 private:
  struct Kept {
    std::string name;
    std::shared_ptr<const T> parsed;
  };
  std::unordered_map<const Value*, std::vector<Kept>> _kept;
};

}  // namespace engine
