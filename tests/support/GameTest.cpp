/*
 * Launches the game, steps it and reads back its state for tests. Changes to `options` take effect
 * at the next launch, which builds a new game from them.
 */
#include "support/GameTest.h"

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/ui/Text.h"

namespace testsupport {

using namespace engine;
namespace fs = std::filesystem;

// `folder` is declared before `options`, so it already exists here.
GameTest::GameTest() : options(gameRunOptions(folder / "data")) {}

void GameTest::storeBeforehand(const std::map<std::string, std::string>& entries) const {
  testsupport::storeBeforehand(options.data, entries);
}

void GameTest::replaceAsset(const std::string& name, const std::optional<std::string>& content) {
  // The first replacement copies the pack; later ones find the path changed and add to the same
  // copy.
  if (options.assets == assetsDir()) {
    options.assets = folder / "assets";
    fs::copy(assetsDir(), options.assets, fs::copy_options::recursive);
  }
  fs::remove(folder / ("assets/" + name));
  if (content) folder.write("assets/" + name, *content);
}

// emplace() destroys the running game before it builds the next.
void GameTest::launch() { game.emplace(options); }

void GameTest::launchToStartPanel() {
  launch();
  step(kSwitchFrames);
}

void GameTest::launchTo(int sceneId) {
  launchToStartPanel();
  switchTo(sceneId);
}

void GameTest::startOver(int sceneId) {
  options.fresh = true;
  launchTo(sceneId);
  // Reset so that a later launch() keeps its saved state.
  options.fresh = false;
}

void GameTest::switchTo(int sceneId) {
  scenes().onReplaceScene(sceneId, orvo::TRANSITION_FADE);
  step(kSwitchFrames);
}

void GameTest::press(const std::string& widgetName) {
  EXPECT_TRUE(game->tapWidget(widgetName)) << widgetName;
  step(kSettleFrames);
}

void GameTest::beAway(int64_t seconds) {
  game->pause();
  // Moved while paused, so the game meets the whole jump on resuming.
  Clock::getInstance().set(Clock::getInstance().now() + seconds);
  game->resume();
}

std::string GameTest::textOf(const std::string& widgetName) {
  const auto* text = descendantNamed<ui::TextBase>(&scene(), widgetName);
  return text ? text->getString() : "<none>";
}

std::string GameTest::stored(const std::string& key) {
  return KeyValueStore::getInstance().getString(key, "<none>");
}
// A new store object reads the file, so changes still only in memory don't show.
std::string GameTest::flushed(const std::string& key) { return KeyValueStore().getString(key, "<none>"); }

Names GameTest::javaCalls(const std::string& method) const {
  Names calls;
  for (const auto& call : game->java().getCalls()) {
    if (call.method != method) continue;
    std::string joined;
    for (const java::Argument& argument : call.arguments) {
      const int* number = std::get_if<int>(&argument);
      joined += "," + (number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    // Drops the leading comma: 3 and "x" join to ",3,x" and give "3,x". A call without arguments
    // gives "", where substr(1) would throw.
    calls.push_back(joined.substr(joined.empty() ? 0 : 1));
  }
  return calls;
}

}  // namespace testsupport
