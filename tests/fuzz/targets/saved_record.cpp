// The saved state's texts, one table at a time: the target of each table is built from this file
// with ORVO_FUZZ_SAVED_KEY set to the table's key (see the CMakeLists.txt), and saved_store with it
// empty takes any key. Each line "SUFFIX=TEXT" stores TEXT under the table's key, or under
// KEY_SUFFIX when SUFFIX is not empty ("3=..." is plane_3, "4_3=..." material_4_3); with no table,
// SUFFIX is the whole key. The game, launched once and kept for all inputs, starts over on a
// store of those entries alone and reads it as its start-up load does; then it opens the main
// menu, the hangar and the map, goes to the background, which saves every table, and comes back.
#include <map>
#include <utility>

#include "framework/SceneManager.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/LoadedGame.h"

namespace {

constexpr const char* kTable = ORVO_FUZZ_SAVED_KEY;
// Each screen for long enough to be made from the saved state, to end its opening (after which a
// tutorial's step may show) and to check the state again on its timer: the main menu's tips
// every second, the hangar's every 0.3 s.
constexpr std::pair<int, int> kScreens[] = {
    {orvo::SCENE_MAIN, 64}, {orvo::SCENE_HANGAR, 40}, {orvo::SCENE_MAP, 40}};

std::map<std::string, std::string> entries(const std::string& input) {
  const std::string table = kTable;
  std::map<std::string, std::string> found;
  for (const std::string& line : fuzzsupport::lines(input)) {
    const size_t mark = line.find('=');
    if (mark == std::string::npos) continue;
    const std::string suffix = line.substr(0, mark);
    const std::string key = table.empty() ? suffix : suffix.empty() ? table : table + "_" + suffix;
    found[key] = line.substr(mark + 1);
  }
  return found;
}

}  // namespace

FUZZ_TARGET(input) {
  fuzzsupport::LoadedGame& game = fuzzsupport::LoadedGame::onSamplePack();
  game.startOver(entries(input), fuzzsupport::seedOf(input));
  for (const auto& [scene, frames] : kScreens) game.show(scene, frames);
  game.game().pause();
  game.game().resume();
  game.step(2);
  game.clear();
}
