#pragma once

#include <functional>

#include "framework/Makers.h"
#include "framework/RootScene.h"

namespace orvo {

// Makes the scenes by SCENE_ID for the scene manager. The library's start-up code registers
// them (library/GameRegistrations.cpp). GL thread only.
class SceneFactory {
 public:
  // Constructs the scene; its set-up follows once the manager has recorded it, so that
  // overlays the set-up asks for land on it.
  struct Maker {
    std::function<RootScene*()> construct;
    // False when the set-up fails.
    std::function<bool(RootScene&)> setUp;
  };

  // Replaces the id's maker.
  static void add(int sceneId, Maker maker) { Makers<Maker>::set(sceneId, std::move(maker)); }
  // A scene made by create(), set up by its onInit(setUp...) when there are arguments.
  template <typename Scene, typename... Args>
  static void add(int sceneId, Args... setUp) {
    add(sceneId, Maker{[] { return static_cast<RootScene*>(engine::create<Scene>()); },
                       [setUp...]([[maybe_unused]] RootScene& scene) {
                         if constexpr (sizeof...(setUp) == 0) {
                           return true;
                         } else {
                           return static_cast<Scene&>(scene).onInit(setUp...);
                         }
                       }});
  }
  // Null for an id that nothing makes.
  static const Maker* find(int sceneId) { return Makers<Maker>::find(sceneId); }
};

}  // namespace orvo
