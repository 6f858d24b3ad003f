/*
 * Fills the session's drop list and pays it into the saved data. Campaign and elite lists come
 * from the level table, while endless runs gather boxes through randomBox. The two paying methods
 * differ in that getDropMatrials empties the list and getCommonDropMatrials leaves it, with the
 * counts it paid.
 */
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Random.h"

namespace orvo {

namespace {

// A drop whose "get" reaches this is always paid in full.
constexpr float kAlwaysFull = 100;

// Gems shrink to 5 whatever the table says; other drops shrink to 1 when "get" is 1, else to a
// roll from 2 to 3.
int reducedCount(const UD_Material& drop, float get) {
  if (drop.is(MATERIAL_SPECIAL, SPECIAL_GEM)) return 5;
  return get == 1 ? 1 : engine::Random::getInstance().range(2, 3);
}

}  // namespace

void GameManager::resetDrop() {
  if ((_gameMode != MODE_CAMPAIGN && _gameMode != MODE_ELITE) || _level == -1) return;
  const rapidjson::Value& level = GameData::getInstance()->getLevelData(_gameMode, _level);
  _killRate = JsonTool::GetInt(level, "kill");
  _hpRate = JsonTool::GetInt(level, "hp");
  _drops.clear();
  for (const rapidjson::Value& entry : JsonTool::GetArray(level, "drop")) {
    UD_Material drop{JsonTool::GetInt(entry, "type"), JsonTool::GetInt(entry, "id"),
                     JsonTool::GetInt(entry, "num")};
    // Experience ignores the table's "num" and follows the level: level 4 gives 4 * 50 + 100 =
    // 300.
    if (drop.is(MATERIAL_SPECIAL, SPECIAL_EXP)) drop.count = getDropExp();
    addLevelDropMaterial(drop);
  }
}

void GameManager::getDropMatrials() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  if (_gameMode == MODE_CAMPAIGN || _gameMode == MODE_TUTORIAL) db->bonusMaterial(_drops, BONUS_CAMPAIGN);
  if (_gameMode == MODE_ENDLESS) db->bonusMaterial(_drops, BONUS_ENDLESS);
  _drops.clear();
}

void GameManager::getCommonDropMatrials() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const rapidjson::Value& entries =
      JsonTool::GetMember(GameData::getInstance()->getLevelData(_gameMode, _level), "drop");
  UD_Level& level = db->getCommonLevel(_level);
  // Read once before the loop, so that one victory pays all its drops by the same rule.
  const bool firstPerfectWin = level.state == LEVEL_PERFECT_UNPAID;

  for (int i = 0; i < static_cast<int>(_drops.size()); ++i) {
    // Drop i takes its "get" from entry i of the level's array, so the order of _drops matters
    // here.
    const float get = JsonTool::GetFloat(JsonTool::GetElement(entries, i), "get");
    if (!firstPerfectWin && get < kAlwaysFull) _drops[i].count = reducedCount(_drops[i], get);
    db->bonusMaterial(_drops[i], BONUS_CAMPAIGN);
  }
  if (firstPerfectWin) {
    // From now on a repeated victory pays the reduced counts.
    level.state = LEVEL_PERFECT_PAID;
    db->saveCommonLevel(_level);
  }
}

int GameManager::randomBox() {
  if (_gameMode != MODE_ENDLESS) return -1;
  const int roll = engine::Random::getInstance().range(1, 100);
  const int tier = _level / 10;
  // At level 25 the tier is 2: rolls 1 to 6 give kind 2, 7 to 21 give kind 1, and the rest kind 0.
  const int kind = roll < tier + 5 ? 2 : roll < tier + 20 ? 1 : 0;
  const int slot = UserDefaultDB::getInstance()->placeBox(kind);
  // Only a box that found a slot is listed, so getBox does not count the others.
  if (slot != -1) addLevelDropMaterial({MATERIAL_BOX, kind, 1});
  return slot;
}

int GameManager::getBox(int kind) const {
  for (const UD_Material& drop : _drops) {
    if (drop.is(MATERIAL_BOX, kind)) return drop.count;
  }
  return 0;
}

void GameManager::updateRandomPropRate(float x) {
  for (float& rate : _propRates) rate *= x + 1;
  // The loop has just turned the rates to 0 for x = -1, so the reset must follow it. Other values
  // build up: 0.5 takes 40 to 60, and a second call to 90.
  if (x == -1) _propRates = kBasePropRates;
}

}  // namespace orvo
