#include "framework/SceneManager.h"

#include <cmath>

#include "battle/GameScene.h"
#include "core/app/AdsManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "framework/scenes/LoadScene.h"
#include "framework/scenes/MainScene.h"
#include "framework/scenes/MapScene.h"
#include "framework/scenes/PlaneScene.h"

namespace orvo {

using namespace engine;

template <typename SceneClass, typename... Args>
void SceneManager::build(Args... setUp) {
  // Recorded before its set-up, so that overlays the set-up asks for land on it.
  auto* scene = engine::create<SceneClass>();
  _runningScene = scene;
  if constexpr (sizeof...(setUp) > 0) {
    if (scene && !scene->onInit(setUp...)) _runningScene = nullptr;
  }
}

void SceneManager::buildScene(int sceneId) {
  switch (sceneId) {
    case SCENE_LOAD:
      build<LoadScene>(LOAD_START_UP);
      break;
    case SCENE_MAIN:
      build<MainScene>();
      break;
    case SCENE_MAP:
      build<MapScene>();
      break;
    case SCENE_HANGAR:
      build<PlaneScene>(false);
      break;
    case SCENE_BATTLE:
      build<GameScene>(true);
      break;
    case SCENE_BATTLE_LOAD:
      build<LoadScene>(LOAD_BATTLE);
      break;
    default:
      build<RootScene>();
  }
  if (_runningScene) return;
  logError("scene %d failed to set up; showing an empty scene", sceneId);
  build<RootScene>();
}

void SceneManager::onReplaceScene(int sceneId, int transition) {
  UserDefaultDB::getInstance()->flushUD();
  AdsManager::getInstance()->hideBannerAds();
  _sceneId = sceneId;
  buildScene(sceneId);
  Director::getInstance().replaceScene(_runningScene.get(), transition == TRANSITION_FADE ? Transition::Fade
                                                            : transition == TRANSITION_CROSS_FADE
                                                                ? Transition::CrossFade
                                                                : Transition::None);
}

void SceneManager::onRunScene(int sceneId) {
  _sceneId = sceneId;
  buildScene(sceneId == SCENE_LOAD || sceneId == SCENE_MAIN ? sceneId : 0);
  Director::getInstance().runWithScene(_runningScene.get());
}

void SceneManager::initSceneInfo(const Rect& visible) {
  _ratioRect = visible;
  _activeRect = {Vec2(), visible.size};
}

float SceneManager::convertIn360(float degrees) {
  const float turns = std::trunc(std::fabs(degrees) / 360);
  if (degrees < 0) return degrees + 360 * (turns + 1);
  return degrees > 360 ? degrees - 360 * turns : degrees;
}

}  // namespace orvo
