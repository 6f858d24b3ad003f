// orvo: runs the game headless.

#include <iostream>
#include <memory>

#include "core/data/UserDefaultDB.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "host/Script.h"
#include "host/Status.h"

using namespace host;
using engine::LogSink;

namespace {

constexpr int kFramesAfterScript = 60;

// Answers whether the game could be saved at the end.
bool play(const HostOptions& options) {
  if (!LogSink::getInstance().setFile(options.log)) {
    throw HostError(kExitUsage, "the log file \"" + options.log + "\" cannot be opened");
  }
  Script script = options.script.empty() ? Script() : Script(options.script);
  for (const auto& [frame, file] : options.snapshots) script.addSnapshot(frame, file);
  HostOptions launch = options;
  auto game = std::make_unique<GameHost>(launch);
  const auto start = [&](GameHost& started) {
    if (options.window) started.openWindow();
    if (script.draws() || options.checkTaps) started.screen();  // render textures draw from the start
  };
  start(*game);
  const auto report = [&] {
    if (options.status) std::cout << statusJson(*game) << std::endl;
  };
  try {
    // A window stays until it is closed.
    const int64_t last = options.window ? INT64_MAX : script.getLastFrame() + kFramesAfterScript;
    for (size_t next = 0;;) {
      next = script.play(*game, options.frames.value_or(last), next);
      if (next == Script::kPlayedThrough || !options.relaunch) break;
      // The player opens the game again: on the same saved state, the clock where it stood.
      launch.fresh = false;
      launch.battle.reset();
      launch.hashTrace.clear();  // the trace and the sound go on in the same files
      launch.audio.clear();
      launch.storeBeforehand.clear();
      launch.clock = engine::Clock::getInstance().now();
      orvo::UserDefaultDB::commit("the game has ended");
      const GameHost::Continuation ended = game->continuation();
      game.reset();
      game = std::make_unique<GameHost>(launch);
      game->continueFrom(ended);
      start(*game);
    }
  } catch (const HostError&) {
    report();  // where the game stood tells why the line failed
    throw;
  }
  report();
  return orvo::UserDefaultDB::commit("the host's run has ended");
}

void checkDataPack() {
  std::string files;
  for (const std::string& file : LogSink::getInstance().brokenAssets())
    files += (files.empty() ? "" : ", ") + file;
  if (!files.empty()) throw HostError(kExitDataPack, "the data pack is broken: " + files);
}

void printLoggedErrors() {
  for (const std::string& error : LogSink::getInstance().errors()) std::cerr << "orvo: " << error << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const HostOptions options = HostOptions::parse({argv + 1, argv + argc});
    if (options.help) {
      std::cout << HostOptions::kUsage;
      return kExitOk;
    }
    const bool saved = play(options);
    checkDataPack();  // first: a broken pack is why a game is not saved
    if (!saved) throw HostError(kExitNotSaved, "the game could not be saved");
    printLoggedErrors();
    return kExitOk;
  } catch (const HostError& error) {
    printLoggedErrors();
    std::cerr << "orvo: " << error.what() << '\n';
    return error.status;
  }
}
