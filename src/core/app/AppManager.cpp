/*
 * Turns the engine's life-cycle events into calls on the managers, in a fixed order. onCreate()
 * readies the view, then the search paths, then the managers, and only then asks for the loading
 * scene through onStart(). onPause() and onFinish() settle a waiting purchase before the saved
 * state gets its turn. end() is separate from onFinish(): it releases managers, and does not save.
 */
#include "core/app/AppManager.h"

#include "core/app/AdsManager.h"
#include "core/app/IapManager.h"
#include "core/app/ManagerRegistry.h"
#include "core/app/PlatformManager.h"
#include "core/app/RemoteManager.h"
#include "core/app/SceneService.h"
#include "core/app/SocialManager.h"
#include "core/app/StatsManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"

namespace orvo {

using namespace engine;

void AppManager::onCreate() {
  setUpView();

  const char* languageFolder = _language == Language::Chinese ? "res/cn" : "res/en";
  // The language is read once here; a later setLanguage() leaves the search paths as they are.
  for (const char* folder : {"prefabs", "res", languageFolder, "ui"})
    FileUtils::getInstance().addSearchPath(folder);

  RemoteManager::getInstance()->onInit();
  AdsManager::getInstance()->onInit();
  IapManager::getInstance()->onInit();
  StatsManager::getInstance()->onInit();
  SocialManager::getInstance()->onInit();
  onStart();
}

void AppManager::setUpView() {
  Director& director = Director::getInstance();
  if (!director.getView()) {
    View window(kWindowTitle, {Vec2(), DESIGN_SIZE}, 0.5f);
    window.setFrameSize({810, 1850});
    director.setView(window);
  }
  // Screens taller than the design show more of the world; wider ones are letter-boxed.
  const Size frame = director.getView()->getFrameSize();
  // Width over height: a frame of 810 x 1850 gives about 0.438, and counts as taller when the
  // design's ratio is larger than that.
  const bool taller = frame.width / frame.height < DESIGN_SIZE.width / DESIGN_SIZE.height;
  director.getView()->setDesignResolution(DESIGN_SIZE,
                                          taller ? ResolutionPolicy::FitWidth : ResolutionPolicy::ShowAll);
  director.setFrameInterval(FRAME_SECONDS);

  // Read after the design resolution is set, because the policy decides how much is visible. The
  // ratio is 1 on an axis that shows exactly the design's extent.
  _visibleSize = director.getVisibleSize();
  SceneService::get().initSceneInfo({Vec2(), _visibleSize});
  setRatioSize({_visibleSize.width / DESIGN_SIZE.width, _visibleSize.height / DESIGN_SIZE.height});
}

void AppManager::onStart() { SceneService::get().onReplaceScene(SCENE_LOAD, TRANSITION_FADE); }

void AppManager::onPause() {
  RemoteManager::getInstance()->onPause();
  StatsManager::getInstance()->onPause();
  SocialManager::getInstance()->onPause();
  IapManager::getInstance()->settleResult();  // the app may never come back
  UserDefaultDB::getInstance()->onPause();
  SoundManager::getInstance()->onPause();
}

void AppManager::onResume() {
  AdsManager::getInstance()->onResume();
  IapManager::getInstance()->onResume();
  RemoteManager::getInstance()->onResume();
  StatsManager::getInstance()->onResume();
  SocialManager::getInstance()->onResume();
  UserDefaultDB::getInstance()->onResume();
  SoundManager::getInstance()->onResume();
  // Last, because it may pay the praise reward, which needs the database and opens a dialog.
  PlatformManager::getInstance()->backGame();
}

void AppManager::onFinish() {
  IapManager::getInstance()->settleResult();
  UserDefaultDB::getInstance()->saveAll("finish");
  Director::getInstance().end();
}

void AppManager::end() { ManagerRegistry::release(ManagerLifetime::Unload); }

std::string AppManager::getGlobalization(const std::string& pattern) const {
  std::string text = pattern;
  // Replaces the first "%s" only; a pattern without one comes back unchanged.
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, "en");
  return text;
}

}  // namespace orvo
