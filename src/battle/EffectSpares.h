#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace orvo {

// Effect nodes kept by the file they were made from, so that an effect played again and again
// in a battle is made once: one that has left the stage and that nothing else holds serves the
// next time its file is asked for.
template <typename T>
class EffectSpares {
 public:
  // An idle node of the file, else null. Effects end in about the order they began, so the
  // search starts after the one taken last.
  T* takeIdle(const std::string& file) {
    const auto found = _lists.find(file);
    if (found == _lists.end()) return nullptr;
    List& list = found->second;
    const size_t count = list.nodes.size();
    for (size_t n = 0; n < count; ++n) {
      const size_t i = (list.next + n) % count;
      T* node = list.nodes[i].get();
      if (node->getReferenceCount() == 1 && !node->getParent()) {
        list.next = i + 1;
        return node;
      }
    }
    return nullptr;
  }
  // Keeps a node of the file for when it is idle again.
  void keep(const std::string& file, T* node) {
    if (node) _lists[file].nodes.emplace_back(node);
  }

 private:
  struct List {
    std::vector<engine::RefPtr<T>> nodes;
    size_t next = 0;
  };
  std::unordered_map<std::string, List> _lists;
};

}  // namespace orvo
