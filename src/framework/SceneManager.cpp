/*
 * Carries out scene changes and keeps the record of the current scene and its id. A switch first
 * checks a coming battle, then saves, hides the banner, records the id, builds the scene and only
 * then hands it to the Director. The start-up path in onRunScene skips the check, the save and the
 * transition.
 */
#include "framework/SceneManager.h"

#include <cmath>

#include "core/app/AdsManager.h"
#include "core/app/AppManager.h"
#include "core/app/BattleService.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "framework/SceneFactory.h"

namespace orvo {

using namespace engine;

void SceneManager::buildScene(int sceneId) {
  const SceneFactory::Maker* maker = SceneFactory::find(sceneId);
  // Recorded before its set-up, so that overlays the set-up asks for land on it.
  _runningScene = maker ? maker->construct() : engine::create<RootScene>();
  // An id without a maker already has its empty scene here and passes without a log line. A failed
  // set-up clears the pointer, which leads to the logged fallback below.
  if (_runningScene && maker && !maker->setUp(*_runningScene)) _runningScene = nullptr;
  if (_runningScene) return;
  logError("scene %d failed to set up; showing an empty scene", sceneId);
  _runningScene = engine::create<RootScene>();
}

namespace {

constexpr const char* kBrokenBattleText = "This battle cannot be played: the game's data is damaged.";

}  // namespace

bool SceneManager::canStartBattle() {
  const GameManager* session = GameManager::getInstance();
  if (BattleService::get().isPlayable(session->getGameMode(), session->getLevel(), session->getEquipPlane()))
    return true;
  showTipDialog(kBrokenBattleText);
  return false;
}

void SceneManager::onReplaceScene(int sceneId, int transition) {
  // The loading scene has looked at its battle already.
  const bool battleNext =
      sceneId == SCENE_BATTLE_LOAD || (sceneId == SCENE_BATTLE && _sceneId != SCENE_BATTLE_LOAD);
  if (battleNext && !canStartBattle()) {
    // A battle that is over is no place to stay.
    if (_sceneId == SCENE_BATTLE) {
      // The recursion ends after one step, because the main menu is not a battle and skips the
      // check. The dialog from canStartBattle went to the battle scene being left, so it is shown
      // again on the new one.
      onReplaceScene(SCENE_MAIN, transition);
      showTipDialog(kBrokenBattleText);
    }
    return;
  }
  UserDefaultDB::getInstance();  // the first scene change makes the saved state
  UserDefaultDB::commit("scene change");
  AdsManager::getInstance()->hideBannerAds();
  // Set before buildScene, so that set-up code asking getSceneID gets the new id.
  _sceneId = sceneId;
  buildScene(sceneId);
  Director::getInstance().replaceScene(_runningScene.get(), transition == TRANSITION_FADE ? Transition::Fade
                                                            : transition == TRANSITION_CROSS_FADE
                                                                ? Transition::CrossFade
                                                                : Transition::None);
}

void SceneManager::onRunScene(int sceneId) {
  _sceneId = sceneId;
  // Ids other than these two build scene 0, while _sceneId keeps the id that was passed.
  buildScene(sceneId == SCENE_LOAD || sceneId == SCENE_MAIN ? sceneId : 0);
  Director::getInstance().runWithScene(_runningScene.get());
}

void SceneManager::initSceneInfo(const Rect& visible) {
  _ratioRect = visible;
  _activeRect = {Vec2(), visible.size};
}

const ViewRatio& SceneManager::ratio() { return AppManager::getInstance()->getViewRatio(); }
void SceneManager::setRatioSize(const Size& ratio) { AppManager::getInstance()->setRatioSize(ratio); }

// Examples: -30 has 0 full turns and becomes 330; -360 has 1 and becomes 360; 725 has 2 and
// becomes 5; 720 becomes 0, while exactly 360 stays.
float SceneManager::convertIn360(float degrees) {
  const float turns = std::trunc(std::fabs(degrees) / 360);
  if (degrees < 0) return degrees + 360 * (turns + 1);
  return degrees > 360 ? degrees - 360 * turns : degrees;
}

}  // namespace orvo
