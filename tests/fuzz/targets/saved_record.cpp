// The saved state's texts, one table at a time: the target of each table is built from this file
// with ORVO_FUZZ_SAVED_KEY set to the table's key (see the CMakeLists.txt), and saved_store with it
// empty takes any key. Each line "SUFFIX=TEXT" stores TEXT under the table's key, or under
// KEY_SUFFIX when SUFFIX is not empty ("3=..." is plane_3, "4_3=..." material_4_3); with no table,
// SUFFIX is the whole key. Then the game loads, opens the main menu, the hangar and the map, goes
// to the background, which saves every table, and comes back.
#include <map>

#include "framework/SceneManager.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/GameStage.h"

namespace {

constexpr const char* kTable = ORVO_FUZZ_SAVED_KEY;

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
  fuzzsupport::GameStage stage;
  stage.store(entries(input));
  stage.launch();
  for (const int scene : {orvo::SCENE_MAIN, orvo::SCENE_HANGAR, orvo::SCENE_MAP}) stage.switchTo(scene);
  stage.game().pause();
  stage.game().resume();
  stage.step(2);
}
