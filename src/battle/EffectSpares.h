#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "battle/Headroom.h"
#include "engine/base/Ref.h"

namespace orvo {

// Effect nodes kept by the file they were made from, so that an effect played again and again
// in a battle is made once: one that has left the stage and that nothing else holds serves the
// next time its file is asked for. A new peak of a file's nodes makes some more ahead.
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
  // Keeps a node just made because none of the file was idle, and the file's headroom of more
  // nodes that `make` makes, idle from the next frame on.
  template <typename Make>
  void keepMade(const std::string& file, T* node, Make&& make) {
    if (!node) return;
    List& list = _lists[file];
    list.nodes.emplace_back(node);
    for (int more = list.headroom.aheadOf(list.nodes.size()); more > 0; --more) {
      if (T* spare = make()) list.nodes.emplace_back(spare);
    }
  }
  // A new node of the file that `make` makes, kept as keepMade keeps it.
  template <typename Make>
  T* makeKept(const std::string& file, Make&& make) {
    T* made = make();
    keepMade(file, made, make);
    return made;
  }

 private:
  struct List {
    engine::PoolVector<engine::RefPtr<T>> nodes;
    size_t next = 0;
    Headroom headroom;
  };
  std::unordered_map<std::string, List> _lists;
};

}  // namespace orvo
