// The game's tables read as the start-up reads them, and then asked for everything the game asks
// of them: the input's first line names one file of the pack, the rest is what that file holds.
// The pack is copied, and the engine set up on it, once; each input replaces its one file there,
// and the managers that read the tables are made anew on it, over a saved state that starts
// empty: the configuration (levels, purchases, level positions, awards, materials, texts), the
// analytics events, the tutorials' steps, the equipment names, the textures to load and the
// saved state's defaults, with the whole saved state loaded on them.
#include <filesystem>
#include <fstream>
#include <set>

#include "core/app/PayGoods.h"
#include "core/app/PayIds.h"
#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/loading/LoadUI.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"
#include "screens/meta/EquipInfoTable.h"
#include "support/TestPaths.h"

// Never destroyed: the engine stays up until the process ends. Held where the leak check sees
// it, which a local static the compiler finds unread is not.
const fuzzsupport::EngineStage* keptStage = nullptr;

namespace {

namespace fs = std::filesystem;
using namespace orvo;

// The files, as they lie in the pack.
const std::set<std::string> kTables = {"json/levels.json",
                                       "json/iap.json",
                                       "json/event.json",
                                       "json/res.json",
                                       "res/en/json/ml.json",
                                       "txt/levelPosition.plist",
                                       "txt/AchievementInfo.plist",
                                       "txt/EquipInfo.plist",
                                       "txt/guideInfo.plist",
                                       "txt/userDefault.plist",
                                       "res/en/txt/materialsInfo.plist"};

const std::string& pack() {
  static const std::string copy = [] {
    const std::string folder = fuzzsupport::scratchFolder() + "/pack";
    fs::copy(testsupport::assetsDir(), folder, fs::copy_options::recursive);
    return folder;
  }();
  return copy;
}

// The engine is kept for the process, since what it caches (pictures, layouts) holds no table;
// the saved state is not.
void setUpEngine() {
  if (!keptStage) {
    keptStage = new fuzzsupport::EngineStage();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(pack());
    for (const char* folder : {"prefabs", "res", "res/en", "ui"}) files.addSearchPath(folder);
    files.setWritablePath(fuzzsupport::scratchFolder() + "/data");
  }
  // A store that starts empty: its file goes, and what the last input left of it in memory.
  fs::remove_all(engine::FileUtils::getInstance().getWritablePath());
  engine::Instance<engine::KeyValueStore>::reset();
}

// Puts the input in the pack's copy for as long as it lives, and the pack's own file back then.
class ReplacedFile {
 public:
  ReplacedFile(const std::string& name, const std::string& content)
      : _path(pack() + "/" + name), _original(engine::FileUtils::readFullPath(_path)) {
    writeFile(content);
  }
  ~ReplacedFile() {
    if (_original) {
      writeFile(*_original);
    } else {
      fs::remove(_path);
    }
  }

 private:
  void writeFile(const std::string& content) const {
    fs::create_directories(fs::path(_path).parent_path());
    std::ofstream(_path, std::ios::binary | std::ios::trunc) << content;
  }

  std::string _path;
  std::optional<std::string> _original;
};

void askConfiguration() {
  GameData& data = *GameData::getInstance();
  GameManager& session = *GameManager::getInstance();
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    session.setGameInfo(MODE_CAMPAIGN, level);
    session.resetDrop();
    session.getDropMatrials();
    session.getCommonDropMatrials();
    session.randomBox();
    data.getLevelName(level);
    data.getLevelInfo(0, level);
    data.getLevelInfo(1, level);
  }
  for (int planet = 0; planet < LEVEL_COUNT / LEVELS_PER_PLANET; ++planet) {
    data.getPlanetName(planet);
    for (int mode = 0; mode < 2; ++mode) data.getLevelPos(planet, mode);
  }
  for (int pay = PAY_FIRST_GEM_PACK; pay <= PAY_VIP_CARD; ++pay) {
    PayGoods goods;
    goods.addProduct(pay);
    goods.deliver();
  }
  for (int i = 0; i < KIND_RECORD_COUNT; ++i) data.getSubAchievementNameVector(i);
  for (int i = 0; i < MAIN_ACHIEVEMENT_COUNT; ++i) {
    data.getMainAchievementName(i);
    data.getMainAchievementAwardInfo(i);
    data.getSubAchievementAwardInfo(i);
    data.getSubAchievementAwardPoint(i);
  }
  data.getSevenSignAwards();
  for (int type = 0; type < MATERIAL_TYPE_COUNT; ++type) {
    for (int id = 0; id < MATERIAL_IDS_PER_TYPE[type]; ++id) data.getMaterialInfo(type, id);
  }
  for (int i = 0; i < 8; ++i) {
    data.getCommonTxt(i);
    data.getWishTxt(i);
    data.getBossName(1000 + i);
    data.getTaskAwardInfo(i);
  }
  data.getMLText("VideoFail");
}

}  // namespace

FUZZ_TARGET(input) {
  const size_t end = input.find('\n');
  if (end == std::string::npos || !kTables.count(input.substr(0, end))) return;
  const ReplacedFile replaced(input.substr(0, end), input.substr(end + 1));

  setUpEngine();
  engine::Random::getInstance().seed(fuzzsupport::seedOf(input));

  UserDefaultDB& saved = *UserDefaultDB::getInstance();
  while (!saved.onLoadComplete()) saved.onLoadUD();
  askConfiguration();
  StatsManager::destroyInstance();
  StatsManager& stats = *StatsManager::getInstance();
  for (const int event : {LEVEL_EVENT_STARTED, LEVEL_EVENT_WON, LEVEL_EVENT_LOST})
    stats.statsLevelState(event, 1);
  stats.statsIapSuccess("com.qn.vantorra19.diamond65", 1);
  stats.statsVideo(1, "fuzz");
  for (int id = 0; id < TUTORIAL_COUNT; ++id) {
    const engine::ValueVector& steps = GuideManager::getInstance()->getGuideVV(id);
    for (int step = 0; step < static_cast<int>(steps.size()); ++step)
      GuideManager::getValue(step, steps).getDescription();
  }
  EquipInfoTable names;
  names.load();
  for (int type = 0; type < EQUIP_TYPE_COUNT; ++type) {
    for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) names.getName(type, i);
  }
  // Reads the list of textures to load.
  engine::create<LoadUI>();

  saved.saveAll("fuzz");
  for (void (*release)() :
       {&GuideManager::destroyInstance, &GameManager::destroyInstance, &UserDefaultDB::destroyInstance,
        &GameData::destroyInstance, &StatsManager::destroyInstance})
    release();
  // The frame's end lets go of what was made for the input alone, and so do the log's lines.
  fuzzsupport::EngineStage::step();
  engine::LogSink::getInstance().clear();
}
