#include "core/data/GameData.h"

#include "core/app/AppManager.h"
#include "core/data/JsonTool.h"
#include "engine/base/Strings.h"
#include "engine/files/PropertyList.h"
#include "engine/math/Numbers.h"

namespace orvo {

using namespace engine;

bool GameData::init() {
  JsonTool::loadJson("json/levels.json", _levels);
  JsonTool::loadJson("json/iap.json", _catalogue);
  _levelPositions = readDictionary("txt/levelPosition.plist");
  _awards = readDictionary(kAwardsFile);
  JsonTool::loadJson("json/ml.json", _texts);
  return true;
}

void GameData::onRelease() {
  _paths.clear();
  _maps.clear();
  _materials.clear();
  _levelPositions.clear();
  _awards.clear();
}

void GameData::onLoad() {
  onLoadPlanes();
  ++_loadCount;
}

bool GameData::loadMLJson() {
  return JsonTool::loadJson(AppManager::getInstance()->getGlobalization("json/%s/ml.json"), _texts);
}

std::string GameData::getMLText(const std::string& key) const {
  return JsonTool::GetString(_texts, key.c_str(), "NULL");
}

std::string GameData::arrayText(const char* name, int i) const {
  const rapidjson::Value& text = JsonTool::GetElement(JsonTool::GetMember(_texts, name), i);
  return text.IsString() ? text.GetString() : "NONE";
}

std::string GameData::getLevelWinTxtVector(int i) const {
  const auto found = _levelWinTexts.find(i);
  return found == _levelWinTexts.end() ? std::string() : found->second;
}

const rapidjson::Value& GameData::getLevelData(int /*mode*/, int level) const {
  return JsonTool::GetMember(_levels, format("level_%d", addClamped(level, 1)).c_str());
}

const rapidjson::Value& GameData::getIapValue(const std::string& key) const {
  return JsonTool::GetMember(_catalogue, key.c_str());
}

const ValueVector& GameData::getLevelPos(int planet, int mode) const {
  return valueAt(_levelPositions, format("map_%d", planet))[mode].asValueVector();
}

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
  if (_materials.empty()) _materials = readDictionary("txt/materialsInfo.plist");
  return _materials;
}

}  // namespace orvo
