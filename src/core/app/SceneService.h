#pragma once

#include <string>
#include <vector>

#include "core/app/Provided.h"
#include "core/data/records/UD_Material.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

namespace orvo {

class GuideOverlay;

enum SCENE_ID : int {
  SCENE_LOAD = 2,
  SCENE_MAIN = 3,
  SCENE_MAP = 4,
  SCENE_HANGAR = 6,
  SCENE_BATTLE = 7,
  SCENE_BATTLE_LOAD = 8,
};

// Each lasts one second; any other value switches at once.
enum SCENE_TRANSITION : int { TRANSITION_FADE = 0, TRANSITION_CROSS_FADE = 1 };

// What the core services ask of the scenes: switching them, setting their visible area, and
// putting dialogs, tips and the tutorial's overlay on the running one. The scene manager
// implements it under its own names (see SceneManager); before the library provides it,
// nothing happens and nothing is shown.
class SceneService : public Provided<SceneService> {
 public:
  virtual ~SceneService() = default;

  virtual void onReplaceScene(int /*sceneId*/, int /*transition*/) {}
  virtual engine::Scene* getRunningScene() const { return nullptr; }
  virtual void initSceneInfo(const engine::Rect& /*visible*/) {}

  virtual void showMessageUI(const std::string& /*text*/, bool /*close*/) {}
  virtual void showMessageUI(int /*commonTextId*/, bool /*close*/) {}
  // On the running scene.
  virtual void showTipDialog(const std::string& /*text*/) {}
  virtual void showIapMagUI(const std::string& /*text*/) {}
  virtual void showDialogUI(const std::vector<UD_Material>& /*items*/) {}
  // The level-up screen of that (0-based) player level, whose award has been paid.
  virtual void showUserUpgrade(int /*level*/) {}
  // Makes the tutorial's overlay and puts it on the running scene; null when there is no
  // running scene or the overlay cannot be made.
  virtual GuideOverlay* pushGuideOverlay() { return nullptr; }
};

}  // namespace orvo
