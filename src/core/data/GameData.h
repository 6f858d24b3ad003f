#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

#include "core/app/RootObject.h"
#include "core/data/path_info.h"
#include "engine/base/Value.h"
#include "engine/files/TmxMap.h"

namespace orvo {

// The packaged configuration: texts, levels, prices, awards, entity definitions and flight
// paths. A file without the keys the game reads is reported when it is read; whatever the files
// lack then reads as "NULL", "NONE", null or empty, never as a fault.
class GameData final : public Singleton<GameData> {
 public:
  static constexpr const char* kAwardsFile = "txt/AchievementInfo.plist";
  static constexpr const char* kTextsFile = "json/ml.json";

  bool init() override;
  void onRelease() override;
  // Loads the definition maps and the flight paths.
  void onLoad();
  bool onLoadFinish() const { return _loadCount == 1; }
  // Reloads the language table from the per-language file.
  bool loadMLJson();

  // Texts: "NULL" for a missing key, "NONE" for a missing array entry.
  std::string getMLText(const std::string& key) const;
  std::string getCommonTxt(int i) const { return arrayText("tipText", i); }
  std::string getWishTxt(int i) const { return arrayText("wishTxt", i); }
  std::string getPlanetName(int i) const { return arrayText("planetname", i); }
  std::string getMainAchievementName(int i) const { return arrayText("mainAchieveName", i); }
  std::string getLevelName(int i) const { return arrayText("levelNames", i); }
  // A format, by ACHIEVEMENT_KIND.
  std::string getSubAchievementNameVector(int i) const { return arrayText("subAchievementName", i); }
  // Boss ids start at 1000.
  std::string getBossName(int id) const { return arrayText("bossname", id < 1000 ? -1 : id - 1000); }
  // The first text kept under an index stays.
  void insertSubAchievementNameVector(int i, const std::string& text) {
    _subAchievementNames.emplace(i, text);
  }
  void insertLevelWinVector(int i, const std::string& text) { _levelWinTexts.emplace(i, text); }
  std::string getLevelWinTxtVector(int i) const;
  // Tables that the packaged files do not have.
  std::string getLoadTxt(int) const { return {}; }
  std::string getOtherTxt(int) const { return {}; }
  std::string getPlanetInfo(int) const { return {}; }
  std::string getLevelWin(int) const { return {}; }
  std::string getWishTxtVector(int) const { return {}; }
  void insertWishTxtVector(int, const std::string&) {}
  engine::Value getSubAchievementNameValue(int) const { return {}; }

  // Both modes share one level table.
  const rapidjson::Value& getLevelData(int mode, int level) const;
  const rapidjson::Value& getIapValue(const std::string& key) const;
  const rapidjson::Document& getIapDoct() const { return _catalogue; }
  // Point texts, one per level of the planet. Mode 0 is the campaign, 1 the elite levels.
  const engine::ValueVector& getLevelPos(int planet, int mode) const;
  const engine::ValueMap& getLevelInfo(int mode, int n) const;
  // Rows of award texts.
  const engine::ValueVector& getMainAchievementAwardInfo(int i) const {
    return awardRow("mainAchievementAward", i);
  }
  const engine::ValueVector& getSubAchievementAwardInfo(int j) const {
    return awardRow("subAchievementAward", j);
  }
  const engine::ValueVector& getTaskAwardInfo(int i) const { return awardRow("taskAward", i); }
  const engine::ValueVector& getSubAchievementAwardPoint(int i) const {
    return awardRow("subAchievementAwardPoint", i);
  }
  const engine::ValueVector& getSevenSignAwards() const;
  // Name, description, CURRENCY_TYPE and unit price. The table is read on first use.
  const engine::ValueVector& getMaterialInfo(int type, int index);
  const engine::ValueMap& getMaterialsInfo();

  // Costs (GameData_Costs.cpp); each takes the step being bought.
  static int NeedUpgradeGold(int item, int nextLevel, int equipType);
  static int NeedUpstarGem(int star);
  static int NeedUpstarMaterial(int star);
  static int NeedUpOrderGem(int order, int equipType);
  static int NeedUpOrderMaterial(int order);
  static int NeedUnlockMaterial(int order) { return NeedUpOrderMaterial(order); }

  // Definition maps and flight paths (GameData_Maps.cpp). A directory format holds one "%s".
  void onLoadPlanes();
  // A name already stored keeps its first map.
  void addTmx(const std::string& name, const char* directoryFormat);
  // Autoreleased; null when there is no such file.
  static engine::TmxMap* onLoadTmx(const std::string& name, const char* directoryFormat);
  // These three answer null for what was never stored.
  engine::TmxMap* getData(const std::string& name) const;
  const engine::TmxObjectGroup* getLauncherInfo(int n) const;
  const path_info* getPath(int n) const;
  size_t getPathCount() const { return _paths.size(); }
  // Read the named definition map, or the flight paths, again from the pack, for a pack whose
  // files have changed under the running game. Entities built from the old map must be gone.
  void reloadTmx(const std::string& name);
  void reloadPaths();
  // The file that the definition map of that name is loaded from: "enemy(4)" lies in
  // "data/enemy/enemy(4).tmx".
  static std::string mapFile(const std::string& name);
  static constexpr const char* kPathsFile = "data/paths.tmx";

 private:
  std::string arrayText(const char* name, int i) const;
  const engine::ValueVector& awardRow(const char* key, int i) const;
  void loadPaths();

  int _loadCount = 0;
  std::map<std::string, path_info> _paths;
  std::map<std::string, engine::RefPtr<engine::TmxMap>> _maps;
  engine::ValueMap _materials;
  engine::ValueMap _levelPositions;
  engine::ValueMap _awards;
  std::map<int, std::string> _subAchievementNames;
  std::map<int, std::string> _levelWinTexts;
  rapidjson::Document _texts;
  rapidjson::Document _levels;
  rapidjson::Document _catalogue;
};

}  // namespace orvo
