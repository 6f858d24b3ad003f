// The host's script lines: read, and when they make a script, played on the game for at most
// ten seconds of frames. A script that draws is only read: its snapshots go where its lines say.
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/GameStage.h"
#include "fuzz/support/Scratch.h"
#include "host/Script.h"

namespace {

constexpr int64_t kMostFrames = 600;

}  // namespace

FUZZ_TARGET(input) {
  std::optional<host::Script> script;
  try {
    script.emplace(fuzzsupport::writeScratch("input.txt", input));
  } catch (const host::HostError&) {
    return;
  }
  if (script->draws()) return;
  fuzzsupport::GameStage stage;
  try {
    script->play(stage.start(), std::min(script->getLastFrame(), kMostFrames));
  } catch (const host::HostError&) {
  }
}
