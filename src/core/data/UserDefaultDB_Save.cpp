#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "core/data/UserDefaultDB_Keys.h"

namespace orvo {

using namespace saved;

namespace {

// Calls visit(index) for the one index, or for each below `count` when it is ALL.
template <typename Visit>
void forIndex(int index, size_t count, const Visit& visit) {
  for (int i = 0; i < static_cast<int>(count); ++i) {
    if (index == UserDefaultDB::ALL || index == i) visit(i);
  }
}

template <typename Record>
void write(const std::string& prefix, std::vector<Record>& list, int index) {
  forIndex(index, list.size(), [&](int i) { store().setString(entryKey(prefix, i), list[i].toString()); });
}

}  // namespace

void UserDefaultDB::saveUD(int table, int i, int j) {
  if (table <= TABLE_MISSILE) return saveEquip(table, i);
  switch (table) {
    case TABLE_USER:
      return saveUser();
    case TABLE_COMMON_LEVEL:
      return saveCommonLevel(i);
    case TABLE_ELITE_LEVEL:
      return saveEliteLevel(i);
    case TABLE_DATE:
      return saveDate(i, false);
    case TABLE_TIMER:
      return saveTimer(i);
    case TABLE_MATERIAL:
      return forIndex(i, MATERIAL_TYPE_COUNT, [&](int type) { saveMaterial(type, i == ALL ? ALL : j); });
    case TABLE_SHOP_MATERIAL:
      return saveShopMaterial(i);
    case TABLE_SUB_ACHIEVEMENT:
      return forIndex(i, MAIN_ACHIEVEMENT_COUNT,
                      [&](int group) { saveSubAchievement(group, i == ALL ? ALL : j); });
    case TABLE_ACHIEVEMENT_RECORD:
      return saveAchievementRecord(i);
    case TABLE_MAIN_ACHIEVEMENT:
      return saveMainAchievement(i);
    case TABLE_TASK:
      return saveTask(i);
    case TABLE_ENDLESS_SCORE:
      return store().setInt(key(table), _endlessScore);
    case TABLE_ENDLESS_LEVEL:
      return store().setInt(key(table), _endlessLevel);
    case TABLE_USE_CASH:
      return store().setInt(key(table), _useCash);
    case TABLE_GUIDE:
      return saveGuide(i);
    case TABLE_QUEN:
      return store().setBool(key(table), _quen);
    case TABLE_VERSION:
      return store().setString(key(table), _version);
    case TABLE_FIRST_PAY:
      return store().setInt(key(table), _firstPay);
    case TABLE_COMMON:
      return saveCommon(i);
    case TABLE_BOX:
      return saveBox(i);
    default:
      return;
  }
}

void UserDefaultDB::saveAll() {
  if (isComplete()) {
    for (int table = 0; table < TABLE_COUNT; ++table) saveUD(table, ALL, ALL);
  }
  store().close();
}

void UserDefaultDB::flushUD() { store().flush(); }

void UserDefaultDB::clearUD() {
  for (const char* name : SAVE_TABLE_NAMES) store().remove(name);
}

void UserDefaultDB::saveEquip(int type, int i) {
  if (type >= 0 && type < EQUIP_TYPE_COUNT) write(key(type), _equips[type], i);
}

void UserDefaultDB::saveUser() { store().setString(key(TABLE_USER), _user.toString()); }
void UserDefaultDB::saveCommonLevel(int i) { write(key(TABLE_COMMON_LEVEL), _commonLevels, i); }
void UserDefaultDB::saveEliteLevel(int i) { write(key(TABLE_ELITE_LEVEL), _eliteLevels, i); }
void UserDefaultDB::saveTimer(int i) { write(key(TABLE_TIMER), _timers, i); }
void UserDefaultDB::saveMaterial(int type, int id) { write(key(TABLE_MATERIAL, type), _materials[type], id); }
void UserDefaultDB::saveShopMaterial(int i) { write(key(TABLE_SHOP_MATERIAL), _shopMaterials, i); }
void UserDefaultDB::saveSubAchievement(int group, int j) {
  write(key(TABLE_SUB_ACHIEVEMENT, group), _subAchievements[group], j);
}
void UserDefaultDB::saveAchievementRecord(int i) {
  write(key(TABLE_ACHIEVEMENT_RECORD), _achievementRecords, i);
}
void UserDefaultDB::saveMainAchievement(int i) { write(key(TABLE_MAIN_ACHIEVEMENT), _mainAchievements, i); }
void UserDefaultDB::saveTask(int i) { write(key(TABLE_TASK), _tasks, i); }
void UserDefaultDB::saveCommon(int i) { write(key(TABLE_COMMON), _dailySlots, i); }
void UserDefaultDB::saveBox(int i) { write(key(TABLE_BOX), _boxes, i); }

void UserDefaultDB::saveDate(int i, bool stampNow) {
  if (stampNow) forIndex(i, _dates.size(), [this](int date) { _dates[date].setTime(systemTime()); });
  write(key(TABLE_DATE), _dates, i);
}

void UserDefaultDB::saveGuide(int i) {
  if (i == ALL) {
    forIndex(ALL, _guides.size(), [this](int id) {
      if (guideNeedJump(id, GuideManager::getInstance()->getGuideStep(id))) _guides[id].state = TUTORIAL_DONE;
    });
  }
  write(key(TABLE_GUIDE), _guides, i);
}

bool UserDefaultDB::guideNeedJump(int id, int step) {
  if (id <= TUTORIAL_FIRST_BATTLE || id == TUTORIAL_ENDLESS || id >= TUTORIAL_COUNT) return false;
  return step >= (id == TUTORIAL_MAIN_MENU ? 2 : 1);
}

void UserDefaultDB::saveSystemTimer(int64_t time) {
  _systemTime = std::max(_systemTime, time);
  store().setString(kSysTimer, std::to_string(time));
}

void UserDefaultDB::savePayDay() { store().setInt(kPlayDay, _playDay); }

}  // namespace orvo
