/*
 * Drives start-up as a small state machine: onUpdate looks at _process, does or polls that stage,
 * and nextStage moves on. Texture loads finish through callbacks that count up to the total and
 * raise _stageDone, which the next update reads. Once the last stage is past, loadEnd swaps the
 * loading animation for the menu, whose buttons reach goToScene directly or by way of a login.
 */
#include "framework/loading/LoadUI.h"

#include <utility>

#include "core/app/BattleService.h"
#include "core/app/RemoteManager.h"
#include "core/app/SocialManager.h"
#include "core/data/Constants.h"
#include "core/data/FileShape.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

// Pays 50 gems at the first login; the stored flag, set before the bonus, makes later logins pay
// nothing.
void grantLoginGift() {
  constexpr const char* kLoggedInKey = "FB";
  if (KeyValueStore::getInstance().getBool(kLoggedInKey)) return;
  KeyValueStore::getInstance().setBool(kLoggedInKey, true);
  UserDefaultDB::getInstance()->bonusGem(50, BONUS_SOCIAL_LOGIN);
}

}  // namespace

LoadUI::LoadUI() : RootUI(PressEffect::On) {
  constexpr const char* kTextureList = "json/res.json";
  static const FileShape shape{{"png", FileShape::Kind::Array, 0, FileShape::Kind::Text}};
  shape.loadJson(kTextureList, _textureList);
}

void LoadUI::onEnter() {
  RootUI::onEnter();
  GameData::getInstance();
  _stageDone = false;
  _menuPanel = descendantNamed(getCenterPanel(), "MenuPanel");
  _loadNode = descendantNamed(getCenterPanel(), "LoadNode");
  if (_menuPanel) _menuPanel->setVisible(false);
  if (Node* startButton = descendantNamed(_menuPanel, "StartBtn")) startButton->setVisible(true);
  UITool::playAnimation("prefabs/LoadNode.csb", "ani", _loadNode, nullptr, true);
}

void LoadUI::onOutCallback() {
  RootUI::onOutCallback();
  onRunUIAni(getUIName(), "loadAni", true, nullptr, this);
}

// Clears the flag along with the step, so that a finished stage cannot complete the next one.
void LoadUI::nextStage() {
  _stageDone = false;
  ++_process;
}

void LoadUI::onUpdate(float) {
  switch (_process) {
    case LOAD_BODIES:
      BattleService::get().addBodies("txt/physicsBodys.plist");
      return nextStage();
    case LOAD_TABLES:
      // Polls: onLoadUD is called again on each update until the data reports itself complete.
      if (!UserDefaultDB::getInstance()->onLoadComplete()) return UserDefaultDB::getInstance()->onLoadUD();
      // Goes first because it clears _stageDone, which onLoadRes sets at once when the list holds
      // no textures; in the other order the texture stage would never end.
      nextStage();
      return onLoadRes();
    case LOAD_TEXTURES:
      if (_stageDone) nextStage();
      return;
    case LOAD_IDLE:
      return nextStage();
    case LOAD_MAPS:
      return GameData::getInstance()->onLoadFinish() ? nextStage() : GameData::getInstance()->onLoad();
    case LOAD_SPARE:
      // The first update here sets the flag and returns, the second finds it set and goes on: one
      // extra frame before the menu.
      if (!std::exchange(_stageDone, true)) return;
      nextStage();
      return loadEnd();
    default:
      return;
  }
}

void LoadUI::onLoadRes() {
  _textureCount = 0;
  onLoadTextures();
}

void LoadUI::onLoadTextures() {
  _textureTotal = 0;
  for (const rapidjson::Value& entry : JsonTool::GetArray(_textureList, "png")) {
    if (!entry.IsString()) continue;
    ++_textureTotal;
    const std::string path = entry.GetString();
    TextureCache::getInstance().addImageAsync(
        path, whileOnStage([this, path](Texture* texture) { onLoadTexturesCallback(texture, path); }));
  }
  if (_textureTotal == 0) _stageDone = true;  // no callback will come to say so
}

void LoadUI::onLoadTexturesCallback(Texture* texture, const std::string& path) {
  // Cuts at the first dot, so ui/a.png gives ui/a and the frame list ui/a.plist; a dot in a folder
  // name would cut the path there.
  onLoadSpriteFrames(path.substr(0, path.find('.')), texture);
  if (++_textureCount == _textureTotal) _stageDone = true;
}

void LoadUI::onLoadSpriteFrames(const std::string& name, Texture* texture) {
  const std::string list = name + ".plist";
  // Every texture of the list is cut into frames: without its file they are all missing.
  if (texture && !FileUtils::getInstance().exists(list))
    logAssetError(list, "file not found: the frames of " + name + " are missing");
  SpriteFrameCache::getInstance().addSpriteFramesWithFile(list, texture);
}

void LoadUI::loadEnd() {
  RemoteManager::getInstance()->fetchRemoteConfig(REMOTE_ADS_CONFIG);
  if (_loadNode) _loadNode->setVisible(false);
  if (_menuPanel) _menuPanel->setVisible(true);
  onRunUIAni(getUIName(), "complete", false, nullptr, nullptr);
}

void LoadUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "StartBtn" || name == "GuestBtn") goToScene(0);
  if (name == "FbBtn") logIn();
}

void LoadUI::logIn() {
  SocialManager::getInstance()->onLogin([leave = whileOnStage([this] { goToScene(0); })](bool loggedIn) {
    // A refused login leaves for the game as well; it just brings no gift.
    if (loggedIn) grantLoginGift();
    leave();
  });
}

void LoadUI::goToScene(float) {
  // StartBtn can be pressed while a login is still running, and the login's answer would otherwise
  // replace the scene a second time.
  if (std::exchange(_leaving, true)) return;
  const bool firstBattle = UserDefaultDB::getInstance()->isNeedGuide(TUTORIAL_FIRST_BATTLE);
  if (firstBattle) GameManager::getInstance()->setGameInfo(MODE_TUTORIAL, 1);
  SceneManager::getInstance()->onReplaceScene(firstBattle ? SCENE_BATTLE : SCENE_MAIN, TRANSITION_CROSS_FADE);
}

}  // namespace orvo
