#pragma once

#include <map>
#include <utility>

namespace orvo {

// The makers of one family of objects by kind, registered from the top of the program (the
// library's start-up code). Never destroyed: scenes and screens may still be made while the
// process exits. One table per Maker type, so each family has a type of its own. GL thread only.
template <typename Maker>
class Makers {
 public:
  // Replaces the kind's maker.
  static void set(int kind, Maker maker) { table()[kind] = std::move(maker); }
  // Null for a kind that nothing makes.
  static const Maker* find(int kind) {
    const auto found = table().find(kind);
    return found == table().end() ? nullptr : &found->second;
  }

 private:
  static std::map<int, Maker>& table() {
    static auto& makers = *new std::map<int, Maker>();
    return makers;
  }
};

}  // namespace orvo
