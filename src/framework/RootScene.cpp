/*
 * Runs a scene's stack of screens. pushUI() links a screen to the scene and adds it as a child; on
 * entering, the screen asks appearUI() whether it may start, and popUI() takes it out once its
 * closing animation has ended. Messages from screens come back through forwarder() to
 * updateUIData(), which finds its receivers by child name. Two timers, running from onEnter() to
 * onExit(), update and save the user data.
 */
#include "framework/RootScene.h"

#include <algorithm>

#include "core/app/IapManager.h"
#include "core/data/Constants.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "framework/CommonUI.h"
#include "framework/ScreenFactory.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kSaveSeconds = 3;

}  // namespace

bool RootScene::init() {
  _sceneState = SCENE_INITIALISED;
  log("bool RootScene::init");
  return Scene::init();
}

void RootScene::onEnter() {
  Scene::onEnter();
  GameManager::getInstance()->setGameModel(nullptr);
  registerKeyListener();
  timers().schedule("onUpdate", FRAME_SECONDS, [this](float dt) { onUpdate(dt); });
  timers().schedule("updateDB", kSaveSeconds, [this](float dt) { updateDB(dt); });
}

void RootScene::onEnterTransitionDidFinish() {
  _sceneState = SCENE_SHOWN;
  Scene::onEnterTransitionDidFinish();
  // Starts the screens that appearUI() left waiting during the transition. The loop runs over a
  // copy, so onOut() may push or pop screens without breaking the iteration.
  for (const auto& screen : ScreenStack(_screens)) {
    if (screen->getUIState() == UI_WAITING) screen->onOut();
  }
}

void RootScene::onExit() {
  _sceneState = SCENE_EXITED;
  Scene::onExit();
  _screens.clear();
  timers().unschedule("updateDB");
  timers().unschedule("onUpdate");
}

void RootScene::onUpdate(float dt) { UserDefaultDB::getInstance()->onUpdate(dt); }

void RootScene::updateDB(float) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  db->saveTimer(UserDefaultDB::ALL);
  db->saveBox(UserDefaultDB::ALL);
  UserDefaultDB::commit("every 3 s");
}

void RootScene::pushUI(RootUI* screen, const UICallback& callback) {
  if (!screen) return;
  // Set before addChild(), because the screen's onEnter() uses it to decide whether to wait for
  // the transition or appear at once.
  screen->setParentScene(this);
  screen->setUIcallback(callback);
  _screens.emplace_back(screen);
  // The size already counts this screen, so the first one gets z 1 and the third z 3.
  addChild(screen, static_cast<int>(_screens.size()));
}

void RootScene::popUI(RootUI* screen) {
  // The stack may hold one of the last references, and this call can come from the screen's own
  // end action. This one keeps the screen alive until it has left its parent.
  const RefPtr<RootUI> keepAlive(screen);
  _screens.erase(std::remove(_screens.begin(), _screens.end(), screen), _screens.end());
  if (screen) screen->removeFromParent();
}

void RootScene::appearUI(RootUI* screen) {
  if (_sceneState == SCENE_SHOWN) screen->onOut();
}

void RootScene::showMenu(RootUI* screen) {
  CommonUI* bar = CommonUI::create();
  if (bar) bar->setName(kResourceBarName);
  pushUI(screen, forwarder());
  // Pushed second, so it lies above the screen. Its name must be set for updateUIData() and
  // showPayUI() to find it.
  pushUI(bar, forwarder());
  SoundManager::getInstance()->playMusic(MUSIC_MENU, true);
}

void RootScene::updateUIData(int message, int argument) {
  for (const char* name : {kResourceBarName, kMainMenuName}) {
    if (auto* screen = childNamed<RootUI>(this, name)) screen->onCallback(message, argument);
  }
}

UICallback RootScene::forwarder() {
  // Holds a plain pointer to the scene, so the callback must not be called after the scene is
  // gone.
  return [this](int message, int argument) { updateUIData(message, argument); };
}

void RootScene::showPayUI(int page) {
  // A message from the store goes to the bar's updateUIData(), from there to the callback the bar
  // was pushed with, which in showMenu() is this scene's forwarder, and so reaches the bar and the
  // main menu.
  if (auto* bar = childNamed<RootUI>(this, kResourceBarName))
    pushUI(ScreenFactory::create(SCREEN_STORE, page), bar->forwarder());
}

void RootScene::registerKeyListener() {
  listeners().keyPressed = [this](int keyCode) {
    log("keyCode:%d", keyCode);
    if (keyCode == kKeyMenu) log("menu is pressed");
    if (keyCode == kKeyBack) onExitGame();
  };
}

void RootScene::onExitGame() {
  if (GuideManager::getInstance()->haveGuide() || IapManager::getInstance()->isPurchasing()) return;
  // A second press finds the open dialog by its tag and plays its closing animation instead of
  // opening another.
  if (auto* open = dynamic_cast<RootUI*>(getChildByTag(Z_EXIT))) return open->onIn();
  RootUI* dialog = ScreenFactory::create(SCREEN_EXIT);
  if (!dialog) return;
  dialog->setTag(Z_EXIT);
  pushUI(dialog, nullptr);
  // Must follow pushUI(), which gives the dialog a z order from its place in the stack.
  dialog->setLocalZOrder(Z_EXIT);
}

}  // namespace orvo
