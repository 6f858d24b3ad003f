/*
 * Keeps one list of destroy functions per lifetime and runs them in the order they were added.
 */
#include "core/app/ManagerRegistry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvo {

namespace {

using Lists = std::array<std::vector<void (*)()>, 2>;

// Never destroyed: the last release runs while the process exits.
Lists& lists() {
  static Lists& lists = *new Lists();
  return lists;
}

}  // namespace

void ManagerRegistry::add(ManagerLifetime lifetime, Destroy destroy) {
  for (const auto& list : lists()) {
    if (std::find(list.begin(), list.end(), destroy) != list.end()) return;
  }
  lists()[static_cast<size_t>(lifetime)].push_back(destroy);
}

// The lists are not emptied, so a manager made again later is released by the next call;
// destroyInstance() does nothing where no instance exists.
void ManagerRegistry::release(ManagerLifetime lifetime) {
  for (size_t group = 0; group <= static_cast<size_t>(lifetime); ++group) {
    for (const Destroy destroy : lists()[group]) destroy();
  }
}

}  // namespace orvo
