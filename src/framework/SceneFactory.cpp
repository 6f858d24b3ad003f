/*
 * Keeps one maker per scene id in a map: adding an id again replaces its maker, and looking up an
 * absent id gives null.
 */
#include "framework/SceneFactory.h"

#include <map>

namespace orvo {

namespace {

// Never destroyed, like the screen makers.
std::map<int, SceneFactory::Maker>& makers() {
  static auto& makers = *new std::map<int, SceneFactory::Maker>();
  return makers;
}

}  // namespace

void SceneFactory::add(int sceneId, Maker maker) { makers()[sceneId] = std::move(maker); }

const SceneFactory::Maker* SceneFactory::find(int sceneId) {
  const auto maker = makers().find(sceneId);
  return maker == makers().end() ? nullptr : &maker->second;
}

}  // namespace orvo
