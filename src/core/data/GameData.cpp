/*
 * Loads the packaged JSON and plist tables and answers lookups in them by key and index. Most
 * tables are read in init through a shape that lists the keys the game needs; the materials table
 * waits for its first request, and onLoad adds the definition maps and flight paths. Text getters
 * return copies, while the level, price, position, award and material getters return references
 * into the loaded tables. Such a reference must not be kept across onRelease or a reload of its
 * table.
 */
#include "core/data/GameData.h"

#include "core/app/AppManager.h"
#include "core/app/PayIds.h"
#include "core/data/FileShape.h"
#include "core/data/JsonTool.h"
#include "core/data/SavedIds.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"
#include "engine/math/Numbers.h"

namespace orvo {

using namespace engine;
using Kind = FileShape::Kind;

namespace {

constexpr const char* kLevelsFile = "json/levels.json";
constexpr const char* kCatalogueFile = "json/iap.json";
constexpr const char* kPositionsFile = "txt/levelPosition.plist";
constexpr const char* kMaterialsFile = "txt/materialsInfo.plist";

// What the game reads of each file.
const FileShape& levelsShape() {
  // Level keys count from 1 while level indexes count from 0, so the last key is LEVEL_COUNT
  // itself. getLevelData adds the same 1.
  static const FileShape shape = FileShape{}.numbered("level_%d", 1, LEVEL_COUNT, Kind::Object);
  return shape;
}
const FileShape& catalogueShape() {
  static const FileShape shape{{"Gems", Kind::Array, PAY_LAST_GEM_PACK + 1, Kind::Object},
                               {"FreeGem", Kind::Object},
                               {"FreeGold", Kind::Object},
                               {"Golds", Kind::Array, 0, Kind::Object},
                               {"GemPackage", Kind::Object},
                               {"FighterPackage", Kind::Object},
                               {"VipCard", Kind::Object}};
  return shape;
}
const FileShape& positionsShape() {
  // Planets count from 0 and the last number is included, hence the - 1.
  static const FileShape shape =
      FileShape{}.numbered("map_%d", 0, LEVEL_COUNT / LEVELS_PER_PLANET - 1, Kind::Array, 1);
  return shape;
}
const FileShape& awardsShape() {
  static const FileShape shape{{"mainAchievementAward", Kind::Array, MAIN_ACHIEVEMENT_COUNT, Kind::Array},
                               {"subAchievementAward", Kind::Array, MAIN_ACHIEVEMENT_COUNT, Kind::Array},
                               {"taskAward", Kind::Array, 0, Kind::Array},
                               {"subAchievementAwardPoint", Kind::Array, 0, Kind::Array},
                               {"sevenSignAward", Kind::Array, 2, Kind::Array}};
  return shape;
}
const FileShape& textsShape() {
  static const FileShape shape{{"tipText", Kind::Array, 0, Kind::Text},
                               {"wishTxt", Kind::Array, 0, Kind::Text},
                               {"planetname", Kind::Array, LEVEL_COUNT / LEVELS_PER_PLANET, Kind::Text},
                               {"mainAchieveName", Kind::Array, MAIN_ACHIEVEMENT_COUNT, Kind::Text},
                               {"bossname", Kind::Array, 0, Kind::Text},
                               {"levelNames", Kind::Array, LEVEL_COUNT, Kind::Text},
                               {"subAchievementName", Kind::Array, KIND_RECORD_COUNT, Kind::Text}};
  return shape;
}
const FileShape& materialsShape() {
  // Each material type has its own number of ids, so the shape is put together in a loop, one key
  // at a time. The static runs it once, on the first call.
  static const FileShape shape = [] {
    FileShape materials{};
    for (int type = 0; type < MATERIAL_TYPE_COUNT; ++type)
      materials.numbered("material%d", type, type, Kind::Array, MATERIAL_IDS_PER_TYPE[type]);
    return materials;
  }();
  return shape;
}

}  // namespace

// Answers true whatever the loaders report: a table that failed to load shows up later as the
// getters' fallback values.
bool GameData::init() {
  levelsShape().loadJson(kLevelsFile, _levels);
  catalogueShape().loadJson(kCatalogueFile, _catalogue);
  _levelPositions = positionsShape().readDictionary(kPositionsFile);
  _awards = awardsShape().readDictionary(kAwardsFile);
  textsShape().loadJson(kTextsFile, _texts);
  return true;
}

// Pointers from getPath point into _paths and are dead after this. With _materials empty again,
// the next getMaterialsInfo call rereads its file.
void GameData::onRelease() {
  _paths.clear();
  _maps.clear();
  _materials.clear();
  _levelPositions.clear();
  _awards.clear();
}

void GameData::onLoad() {
  onLoadPlanes();
  // Counted only after the maps and paths are in, so onLoadFinish does not turn true early.
  ++_loadCount;
}

// Fills the same _texts that init filled, so the getters switch language together. Strings handed
// out before keep the old wording.
bool GameData::loadMLJson() {
  return textsShape().loadJson(AppManager::getInstance()->getGlobalization("json/%s/ml.json"), _texts);
}

std::string GameData::getMLText(const std::string& key) const {
  return JsonTool::GetString(_texts, key.c_str(), "NULL");
}

// Whatever is not a string becomes "NONE". getBossName leans on this: id 1003 asks for entry 3,
// and id 999 for entry -1.
std::string GameData::arrayText(const char* name, int i) const {
  const rapidjson::Value& text = JsonTool::GetElement(JsonTool::GetMember(_texts, name), i);
  return text.IsString() ? text.GetString() : "NONE";
}

std::string GameData::getLevelWinTxtVector(int i) const {
  const auto found = _levelWinTexts.find(i);
  return found == _levelWinTexts.end() ? std::string() : found->second;
}

// Level 0 reads "level_1". The addition is clamped so that the largest int cannot overflow.
const rapidjson::Value& GameData::getLevelData(int /*mode*/, int level) const {
  return JsonTool::GetMember(_levels, format("level_%d", addClamped(level, 1)).c_str());
}

const rapidjson::Value& GameData::getIapValue(const std::string& key) const {
  return JsonTool::GetMember(_catalogue, key.c_str());
}

// The planet picks the key and the mode the row under it: planet 2, mode 1 reads row 1 of "map_2".
const ValueVector& GameData::getLevelPos(int planet, int mode) const {
  return valueAt(_levelPositions, format("map_%d", planet))[mode].asValueVector();
}

// Here n goes into the key unchanged, unlike the level in getLevelData: mode 1 with n 3 reads
// "elitelevel_3". Other modes get an empty map.
const ValueMap& GameData::getLevelInfo(int mode, int n) const {
  if (mode != 0 && mode != 1) return Value::Null.asValueMap();
  return valueAt(_levelPositions, format(mode == 0 ? "commonlevel_%d" : "elitelevel_%d", n)).asValueMap();
}

const ValueVector& GameData::awardRow(const char* key, int i) const {
  return valueAt(_awards, key)[i].asValueVector();
}

const ValueVector& GameData::getSevenSignAwards() const {
  return valueAt(_awards, "sevenSignAward").asValueVector();
}

const ValueVector& GameData::getMaterialInfo(int type, int index) {
  return valueAt(getMaterialsInfo(), format("material%d", type))[index].asValueVector();
}

const ValueMap& GameData::getMaterialsInfo() {
  // An empty map means "not read yet", so a file that yields nothing is tried again on the next
  // call.
  if (_materials.empty()) _materials = materialsShape().readDictionary(kMaterialsFile);
  return _materials;
}

}  // namespace orvo
