// The battle from the files it is built of: the wave map, the flight paths and the definition
// maps. An input is sections, each a line "=== NAME" and the file's text under it, NAME being
// "Formations", "paths" or a definition map's name ("enemy(4)", "wingman(2)_left"), and may
// begin with a line "battle MODE LEVEL". The files replace the pack's, and a short battle is
// played on the game launched once and kept for all inputs, with the player the launch left. A
// battle that the pack cannot make is refused before anything is paid, for a file it names; one
// that starts is never won without enemies.
#include <regex>
#include <sstream>

#include "battle/GameModel.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "framework/SceneManager.h"
#include "fuzz/support/BattleStage.h"
#include "fuzz/support/FuzzTarget.h"

namespace {

using namespace orvo;

// Six seconds of battle: the hero flies in and the first groups come.
constexpr int kBattleFrames = 360;
constexpr int kNoTransition = 2;

struct Order {
  int mode = MODE_CAMPAIGN;
  int level = 0;
  std::map<std::string, std::string> files;
};

// Empty for a name that is no file of the battle.
std::string fileOf(const std::string& name) {
  if (name == "Formations") return "data/Formations.tmx";
  if (name == "paths") return GameData::kPathsFile;
  static const std::regex map(
      R"((plane|wingman|armor|missile|enemy|boss|bullet|enemyBullet|laser)\(\d{1,2}\)(_left|_right)?)");
  return std::regex_match(name, map) ? GameData::mapFile(name) : std::string();
}

Order read(const std::string& input) {
  Order order;
  std::string* file = nullptr;
  for (const std::string& line : fuzzsupport::lines(input)) {
    if (line.rfind("=== ", 0) == 0) {
      const std::string name = fileOf(line.substr(4));
      file = name.empty() ? nullptr : &order.files[name];
      continue;
    }
    if (file) {
      *file += line + "\n";
    } else if (line.rfind("battle ", 0) == 0) {
      std::istringstream words(line.substr(7));
      int mode = 0, level = 0;
      if (words >> mode >> level &&
          (mode == MODE_CAMPAIGN || mode == MODE_ENDLESS || mode == MODE_TUTORIAL) && level >= 0 &&
          level < 100) {
        order.mode = mode;
        order.level = level;
      }
    }
  }
  return order;
}

}  // namespace

FUZZ_TARGET(input) {
  const Order order = read(input);
  fuzzsupport::BattleStage& stage = fuzzsupport::BattleStage::get();
  stage.startOver(order.files, fuzzsupport::seedOf(input));
  UserDefaultDB& db = *UserDefaultDB::getInstance();
  const int64_t gold = db.getUser().gold;
  GameManager* session = GameManager::getInstance();
  session->resetGame();
  session->setGameInfo(order.mode, order.level);
  session->setEquipPlane(db.getEquipPlane());
  SceneManager& scenes = *SceneManager::getInstance();
  scenes.onReplaceScene(SCENE_BATTLE, kNoTransition);
  if (scenes.getSceneID() != SCENE_BATTLE) {
    fuzzsupport::fuzzCheck(db.getUser().gold == gold, "a battle refused pays nothing");
    fuzzsupport::fuzzCheck(!engine::LogSink::getInstance().brokenAssets().empty(),
                           "a battle is refused for a file it names");
    return stage.leaveBattle();
  }
  for (int frame = 0; frame < kBattleFrames; ++frame) {
    stage.step(1);
    const auto* model = dynamic_cast<const GameModel*>(session->getGameModel());
    if (model && model->getState() == MODEL_WON)
      fuzzsupport::fuzzCheck(session->getEmitted() > 0, "no battle is won without an enemy sent");
  }
  for (const std::string& file : engine::LogSink::getInstance().brokenAssets())
    fuzzsupport::fuzzCheck(file.find("definition map") == std::string::npos, "a fault names its file");
  stage.leaveBattle();
}
