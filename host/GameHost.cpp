/*
 * Runs the game on a desktop: prepares the folders and the engine, starts the game, then drives it
 * frame by frame while callers post touches and keys or leave orders for when loading is over. The
 * engine and the game's managers are singletons shared by the process, so setting up comes before
 * the start, and close() takes everything down in a fixed order. What has to outlast one game,
 * such as the frame count, the trace and the recording, passes to the next host through
 * continueFrom().
 */
#include "host/GameHost.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "battle/GameScene.h"
#include "core/app/AppManager.h"
#include "core/app/GameApplication.h"
#include "core/app/ManagerRegistry.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Director.h"
#include "engine/app/Shutdown.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/RootUI.h"
#include "framework/SceneManager.h"
#include "framework/loading/LoadUI.h"
#include "host/DesktopFonts.h"
#include "host/HeadlessGL.h"
#if ORVO_WINDOW
#include "host/AudioDevice.h"
#include "host/Window.h"
#endif
#include "library/StartHook.h"

namespace host {

using namespace engine;
using orvo::GameApplication;
namespace fs = std::filesystem;

namespace {

void prepareFolders(const HostOptions& options) {
  std::error_code error;
  if (!fs::is_directory(options.assets, error)) {
    throw HostError(kExitDataPack, "the assets folder \"" + options.assets + "\" does not exist");
  }
  // Checked before the saved state is touched: a wrong folder must not leave it with stand-in defaults.
  if (!fs::exists(options.assets + "/txt/userDefault.plist", error)) {
    throw HostError(kExitDataPack,
                    "\"" + options.assets + "\" is no data pack: it has no txt/userDefault.plist");
  }
  fs::create_directories(options.data, error);
  const std::string store = options.data + "/" + KeyValueStore::kFileName;
  // Both files go, as a journal belongs to the store it was written for. Removing a file that is
  // not there is no error, so a first run passes, and the tests of the error keep an earlier
  // failure for the throw below.
  if (!error && options.fresh) fs::remove(store + "-journal", error);
  if (!error && options.fresh) fs::remove(store, error);
  if (error)
    throw HostError(kExitUsage,
                    "the data folder \"" + options.data + "\" cannot be used: " + error.message());
}

// Looks for a loading screen in the running scene that has reached LOAD_DONE. step() remembers the
// first true answer, so it does not matter if that screen goes away later.
bool startUpLoadIsOver() {
  const orvo::RootScene* scene = orvo::SceneManager::getInstance()->getRunningScene();
  if (!scene) return false;
  for (const auto& screen : scene->getScreens()) {
    const auto* loading = dynamic_cast<const orvo::LoadUI*>(screen.get());
    if (loading && loading->getLoadProcess() == orvo::LOAD_DONE) return true;
  }
  return false;
}

void setUpEngine(const HostOptions& options) {
  FileUtils::getInstance().setAssetRoot(options.assets);
  FileUtils::getInstance().setWritablePath(options.data);
  Device::getInstance().setLanguage(options.language);
  TextureCache::getInstance().setAsyncLoading(AsyncLoading::NextFrame);
  useDesktopFonts();
  // Titled as the game titles the view it makes itself, for a window.
  if (options.frame)
    Director::getInstance().setView(View(orvo::AppManager::kWindowTitle, {Vec2(), *options.frame}, 1));
  // Set before the constructor starts the game, so that its startup already draws from the given
  // seed and clock.
  if (options.seed) Random::getInstance().seed(*options.seed);
  if (options.clock) Clock::getInstance().set(*options.clock);
}

}  // namespace

GameHost::GameHost(const HostOptions& options, const std::function<void()>& loadLibrary)
    : _java(std::make_shared<java::DesktopJavaPart>(options.answers)),
      _checkTaps(options.checkTaps),
      _hostRandom(options.seed.value_or(1)) {
  // Before the game starts: a trace that cannot be written ends the run untouched.
  if (!options.hashTrace.empty()) _hashTrace = std::make_shared<HashTrace>(options.hashTrace);
  if (!options.audio.empty()) _recording = std::make_shared<WavRecorder>(options.audio);
  prepareFolders(options);
  setUpEngine(options);
  // Goes in once the writable path is set and before the game starts, so the game finds these
  // values as if it had saved them itself.
  if (!options.storeBeforehand.empty()) {
    KeyValueStore& store = KeyValueStore::getInstance();
    for (const auto& [key, value] : options.storeBeforehand) store.setString(key, value);
    store.flush();
  }
  // Either way there must be a current GameApplication afterwards, as the launch below uses it
  // unchecked. The Java part is attached before the start, which may already call on it.
  if (loadLibrary) {
    loadLibrary();
  } else {
    java::attach(_java);
    orvo_app_start();
  }
  // A refused launch does not throw: it ends the director, which callers learn from hasEnded().
  if (!GameApplication::current()->onLaunched()) Director::getInstance().end();
  if (options.battle) openBattleWhenLoaded(*options.battle);
}

GameHost::~GameHost() { close(); }

// Works once; later calls, the destructor's among them, only repeat the first result.
bool GameHost::close(Then then) {
  if (_closed) return _saved;
  _closed = true;
  _speaker.reset();
  _screen.reset();
  Director::getInstance().releaseScenes();
  GameApplication::unload();
  // On the phone the rest last as long as the process; here the next game must start without them.
  orvo::ManagerRegistry::release(orvo::ManagerLifetime::Process);
  // The unload has committed the game's state; this only finds out whether all of it is in the file.
  _saved = KeyValueStore::getInstance().flush();
  if (then == Then::NextGame) engine::shutdown();
  java::attach(nullptr);
  return _saved;
}

bool GameHost::hasEnded() const { return Director::getInstance().hasEnded(); }

void GameHost::step(int64_t frames) {
  Director& director = Director::getInstance();
  for (; frames > 0 && !hasEnded(); --frames) {
    // Paused frames count too, so the numbers given to the sound run on without a gap.
    ++_frameCount;
    // Only the clock and the sound move on: no frame is run, noted or shown, and taps still down
    // are not lifted until frames run again.
    if (_paused) {
      // What the game left playing goes on in the background.
      Clock::getInstance().advance(director.getFrameInterval());
      playSound();
      continue;
    }
    director.runFrame();
    playSound();
    noteScene();
    noteBattleState();
    // The flag is set and the list emptied before the orders run, so an order that calls
    // whenLoaded() itself has its own run at once, instead of growing the list being walked.
    if (!_loadOver && startUpLoadIsOver()) {
      _loadOver = true;
      for (const auto& order : std::exchange(_whenLoaded, {})) order();
    }
    if (_screen) _screen->surface().frameDone(*this);
    // Lifts the fingers that tap() put down. A tap made between two steps thus stays down for one
    // whole frame.
    for (const auto& [finger, point] : std::exchange(_taps, {}))
      director.postTouch(TouchPhase::Ended, point, finger);
  }
}

// Called once for every frame counted, paused or not; mixing or skipping keeps the engine's sound
// in step with the frames.
void GameHost::playSound() {
  // Adding up samples that nobody hears is most of what sound costs a frame.
  if (!_recording && !_speaker) return AudioEngine::getInstance().skipFrame();
  const AudioEngine::Mix& mix = AudioEngine::getInstance().mixFrame();
  if (_recording) _recording->play(_frameCount, mix);
  if (_speaker) _speaker->play(_frameCount, mix);
}

// Orders that have to wait run in the sequence they were given, within the frame in which step()
// finds the loading done.
void GameHost::whenLoaded(std::function<void()> order) {
  if (_loadOver) {
    order();
  } else {
    _whenLoaded.push_back(std::move(order));
  }
}

void GameHost::openBattleWhenLoaded(const BattleOrder& battle) {
  // Captured by value, since the caller's order may be gone many frames later. The session gets
  // mode, level and plane before the scene is replaced, so that they are there for the battle.
  whenLoaded([battle] {
    orvo::GameManager* session = orvo::GameManager::getInstance();
    session->setGameInfo(battle.mode, battle.level);
    session->setEquipPlane(orvo::UserDefaultDB::getInstance()->getEquipPlane());
    orvo::SceneManager::getInstance()->onReplaceScene(orvo::SCENE_BATTLE, orvo::TRANSITION_FADE);
  });
}

void GameHost::switchSceneWhenLoaded(int sceneId) {
  whenLoaded(
      [sceneId] { orvo::SceneManager::getInstance()->onReplaceScene(sceneId, orvo::TRANSITION_FADE); });
}

// Makes several games in a row read as one run: after a game that ended at frame 500, the first
// step here is frame 501. Belongs before the first step, as it overwrites the counts. An earlier
// trace or recording takes the place of this host's own.
void GameHost::continueFrom(const Continuation& ended) {
  _frameCount = ended.frameCount;
  _scenesSeen = ended.scenesSeen;
  _launches = ended.launches + 1;
  _earlierSnapshots = ended.snapshots;
  _earlierFrameDrawn = ended.lastFrameDrawn;
  _hostRandom = ended.hostRandom;
  if (ended.hashTrace) _hashTrace = ended.hashTrace;
  if (ended.recording) _recording = ended.recording;
}

void GameHost::noteScene() {
  const int scene = orvo::SceneManager::getInstance()->getSceneID();
  // Keeps the list sorted and free of duplicates: with 2 and 5 seen, 4 goes between them and
  // another 5 changes nothing.
  const auto seen = std::lower_bound(_scenesSeen.begin(), _scenesSeen.end(), scene);
  if (seen == _scenesSeen.end() || *seen != scene) _scenesSeen.insert(seen, scene);
}

void GameHost::noteBattleState() {
  const auto* battle =
      dynamic_cast<const orvo::GameScene*>(orvo::SceneManager::getInstance()->getRunningScene());
  // A different scene, or none, starts the list of states anew. Below, a state is added only when
  // it differs from the last, so 1, 1, 2 is kept as 1, 2.
  if (battle != _battleScene) {
    _battleScene = battle;
    _battleStates.clear();
  }
  // Told of every frame that is run, with null outside a battle.
  if (_hashTrace) _hashTrace->note(battle);
  if (battle && (_battleStates.empty() || _battleStates.back() != battle->getGameState()))
    _battleStates.push_back(battle->getGameState());
}

void GameHost::touch(TouchPhase phase, const Vec2& point) { Director::getInstance().postTouch(phase, point); }

void GameHost::tap(const Vec2& point) {
  // Each tap has a finger of its own, so that it cannot cancel another, or a drag.
  _taps.emplace_back(_nextTapFinger, point);
  // The number moves on only after both uses, as step() must lift the same finger that goes down
  // here.
  Director::getInstance().postTouch(TouchPhase::Began, point, _nextTapFinger++);
}

bool GameHost::tapWidget(const std::string& name) {
  const ui::Widget* widget = findWidget(name);
  if (widget) tap(centerOf(*widget));
  return widget != nullptr;
}

void GameHost::pressKey(int keyCode) { Director::getInstance().postKey(keyCode); }

// Later finds replace earlier ones, so of several widgets with one name the one drawn last, on
// top, wins. Null without a scene, or when none is visible and takes touches.
ui::Widget* GameHost::findWidget(const std::string& name) const {
  ui::Widget* topmost = nullptr;
  if (Scene* scene = Director::getInstance().getRunningScene()) {
    scene->walkInDrawOrder([&](Node& node) {
      auto* widget = node.getName() == name ? dynamic_cast<ui::Widget*>(&node) : nullptr;
      if (widget && widget->isTouchEnabled() && widget->isVisibleInTree()) topmost = widget;
    });
  }
  return topmost;
}

ui::Widget* GameHost::anyWidget() {
  Scene* scene = Director::getInstance().getRunningScene();
  if (!scene) return nullptr;
  // A finger goes for what lies on top, half the time: the widgets of the topmost screen; else
  // for anything of the scene, which a covering panel may stop.
  orvo::RootUI* topmost = nullptr;
  scene->walkInDrawOrder([&](Node& node) {
    auto* screen = dynamic_cast<orvo::RootUI*>(&node);
    if (screen && screen->isVisibleInTree()) topmost = screen;
  });
  std::vector<ui::Widget*> widgets;
  const auto collect = [&](Node& node) {
    auto* widget = dynamic_cast<ui::Widget*>(&node);
    if (widget && widget->isTouchEnabled() && widget->isVisibleInTree()) widgets.push_back(widget);
  };
  // Draws from the host's own generator, so that choosing widgets leaves the game's random numbers
  // alone. If the coin says no, or the topmost screen has no fitting widget, the list stays empty
  // and the whole scene is searched.
  if (topmost && std::bernoulli_distribution(0.5)(_hostRandom)) topmost->walkInDrawOrder(collect);
  if (widgets.empty()) scene->walkInDrawOrder(collect);
  // The distribution includes both its ends, so an empty list must not reach it: its size less 1
  // would wrap around.
  if (widgets.empty()) return nullptr;
  return widgets[std::uniform_int_distribution<size_t>(0, widgets.size() - 1)(_hostRandom)];
}

// Converts the middle of the content size from the node's own space, so the anchor plays no part:
// a node of 100 by 40 gives its point (50, 20).
Vec2 GameHost::centerOf(const Node& node) {
  return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
}

Screen& GameHost::screen() {
  // Made at the first request, so a run that never asks for a screen needs no GL context.
  if (!_screen) _screen = std::make_unique<Screen>(std::make_unique<HeadlessGL>());
  return *_screen;
}

void GameHost::openWindow() {
#if !ORVO_WINDOW
  throw HostError(kExitNoScreen,
                  "no window can be opened: this orvo was built without one (ORVO_WINDOW=OFF)");
#else
  // The director must have a view by now, from the options or from the game's launch.
  auto window = std::make_unique<Window>(*Director::getInstance().getView());
  // Read before the move below, which leaves the pointer empty.
  const RenderTarget shown = window->target();
  _screen = std::make_unique<Screen>(std::move(window));
  _screen->renderer().setTarget(shown);
  _screen->renderer().clear({0, 0, 0, 255});
  Director::getInstance().setRenderer(&_screen->renderer());
  // Null when no device opens; playSound() then passes the speaker over and the window runs
  // without sound.
  _speaker = AudioDevice::open();
#endif
}

// Earlier games' snapshots come first. This game's are read from the screen, which close() drops,
// so they have to be fetched before that.
std::vector<std::string> GameHost::getSnapshots() const {
  std::vector<std::string> written = _earlierSnapshots;
  if (_screen) written.insert(written.end(), _screen->getSnapshots().begin(), _screen->getSnapshots().end());
  return written;
}

std::optional<GLRenderer::Stats> GameHost::getLastFrameDrawn() const {
  if (_screen && _screen->getLastFrameDrawn()) return _screen->getLastFrameDrawn();
  return _earlierFrameDrawn;
}

void GameHost::pause() {
  // The exchange lets only a real change through, so the game hears of the background once however
  // often this is called; resume() does the same for the way back.
  if (!std::exchange(_paused, true)) GameApplication::current()->onBackground();
}

void GameHost::resume() {
  if (std::exchange(_paused, false)) GameApplication::current()->onForeground();
}

}  // namespace host
