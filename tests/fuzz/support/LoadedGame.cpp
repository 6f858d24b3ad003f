#include "fuzz/support/LoadedGame.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "core/app/AdsManager.h"
#include "core/app/IapManager.h"
#include "core/app/PlatformManager.h"
#include "core/app/RemoteManager.h"
#include "core/app/SocialManager.h"
#include "core/app/StatsManager.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/schedule/MainThreadQueue.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/SceneManager.h"
#include "fuzz/support/Scratch.h"
#include "platform/desktop/DesktopJavaPart.h"
#include "support/GameRun.h"
#include "support/TestPaths.h"

namespace fuzzsupport {

namespace {

// Ten seconds: far more than the start-up load of the pack takes.
constexpr int kMostLaunchFrames = 600;
constexpr int kNoTransition = 2;
// No scene has this id: the switch makes a scene without screens, the cheapest to make.
constexpr int kEmptyScene = 0;
constexpr const char* kMusicOff = "Music";

}  // namespace

LoadedGame::LoadedGame(const std::string& pack, std::map<std::string, std::string> stored)
    : _options(testsupport::gameRunOptions(scratchFolder() + "/loaded-game")) {
  _options.assets = pack;
  stored.emplace(kMusicOff, "0");
  _options.storeBeforehand = std::move(stored);
  _options.fresh = true;
  launch();
}

void LoadedGame::launch() {
  _game.reset();
  _game = std::make_unique<host::GameHost>(_options);
  // Shared: a load that outlasts the frames would still answer.
  const auto loaded = std::make_shared<bool>(false);
  _game->whenLoaded([loaded] { *loaded = true; });
  for (int frame = 0; !*loaded && frame < kMostLaunchFrames; ++frame) step(1);
  leaveScene();
}

void LoadedGame::leaveScene() { show(kEmptyScene, 2); }

void LoadedGame::show(int sceneId, int frames) {
  _clean = false;
  orvo::SceneManager::getInstance()->onReplaceScene(sceneId, kNoTransition);
  step(frames);
  if (sceneId == kEmptyScene) engine::LogSink::getInstance().clear();
}

void LoadedGame::startOver(const std::map<std::string, std::string>& entries, uint32_t seed) {
  // The last input may have ended the game, as the platform can. The game goes on instead of
  // starting again: clear() leaves nothing of what ended, and a launch would cost more than most
  // inputs. What the game had queued for its main thread was for the game that ended.
  if (_game->hasEnded()) {
    engine::Director::getInstance().goOnAfterEnd();
    engine::MainThreadQueue::getInstance().clear();
  }
  // The last input's own clear() has done it, unless the game had ended by then. The log starts
  // empty all the same, whatever was logged in between.
  if (!std::exchange(_clean, false)) clear();
  engine::LogSink::getInstance().clear();
  engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
  for (const auto& [key, value] : entries) store.setString(key, value);
  store.flush();
  engine::Random::getInstance().seed(seed);
  engine::Clock::getInstance().set(*_options.clock);
  // As the start-up load reads the saved state: one table after another, then the checks over it.
  orvo::UserDefaultDB& saved = *orvo::UserDefaultDB::getInstance();
  while (!saved.onLoadComplete()) saved.onLoadUD();
}

void LoadedGame::clear() {
  leaveScene();
  // What still sounds would end in the next input.
  engine::AudioEngine::getInstance().stopAll();
  // Each reads the saved state or the platform's answers when it is made.
  for (void (*release)() : {&orvo::UserDefaultDB::destroyInstance, &orvo::GuideManager::destroyInstance,
                            &orvo::GameManager::destroyInstance, &orvo::PlatformManager::destroyInstance,
                            &orvo::AdsManager::destroyInstance, &orvo::IapManager::destroyInstance,
                            &orvo::RemoteManager::destroyInstance, &orvo::SocialManager::destroyInstance,
                            &orvo::StatsManager::destroyInstance})
    release();
  // A store made anew, holding the launch's entries alone: taking every other entry out of the
  // one in use would read the whole file back first (the managers' last save closed it), and a
  // new store has logged no refusals yet.
  engine::Instance<engine::KeyValueStore>::reset();
  const std::string file = _options.data + "/" + engine::KeyValueStore::kFileName;
  std::error_code ignored;
  std::filesystem::remove(file + "-journal", ignored);
  std::filesystem::remove(file, ignored);
  engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
  for (const auto& [key, value] : _options.storeBeforehand) store.setString(key, value);
  store.flush();
  _game->java().forgetCalls();
  engine::LogSink::getInstance().clear();
  // An ended game has run none of the frames that leave its scene.
  _clean = !_game->hasEnded();
}

LoadedGame& LoadedGame::onSamplePack() {
  // Never destroyed: the game stays up until the process ends.
  static auto* game = new LoadedGame(testsupport::assetsDir(), {});
  return *game;
}

}  // namespace fuzzsupport
