// orvo: runs the game headless.

#include <iostream>

#include "engine/base/Log.h"
#include "host/ScriptRun.h"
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
  ScriptRun run(options, script, [&](GameHost& started) {
    if (options.window) started.openWindow();
    if (script.draws() || options.checkTaps) started.screen();  // render textures draw from the start
  });
  const auto report = [&] {
    if (options.status) std::cout << statusJson(run.game()) << std::endl;
  };
  try {
    // A window stays until it is closed.
    const int64_t last = options.window ? INT64_MAX : script.getLastFrame() + kFramesAfterScript;
    run.play(options.frames.value_or(last));
  } catch (const HostError&) {
    report();  // where the game stood tells why the line failed
    throw;
  }
  report();
  // The game's end saves it, as the end of the app's process does on the phone.
  return run.end();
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
