#pragma once

#include "engine/scene/Scene.h"

namespace fuzzsupport {

// The engine alone on the sample pack: an empty scene running on a 1080 x 1920 view, with a
// physics world when asked. Each input gets a stage of its own, so that nothing it loads or
// caches reaches the next one.
class EngineStage {
 public:
  explicit EngineStage(bool withPhysics = false);
  ~EngineStage();
  EngineStage(const EngineStage&) = delete;
  EngineStage& operator=(const EngineStage&) = delete;

  engine::Scene& scene() const { return *_scene; }
  static void step(int frames = 1);

 private:
  engine::Scene* _scene;
};

}  // namespace fuzzsupport
