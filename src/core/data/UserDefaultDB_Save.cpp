/*
 * Copies the in-memory tables into the store and commits them. saveTables sends each table through
 * saveUD, which comes back to the savers here for equipment, materials, sub-achievements and
 * guides. Entries reach the disk only when commit flushes the store.
 */
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "core/data/UserDefaultDB_Keys.h"
#include "engine/base/Log.h"

namespace orvo {

using namespace saved;

// Indices go unchanged from these methods to the saved helpers, so both constants must be the same
// number.
static_assert(UserDefaultDB::ALL == kAll);

void UserDefaultDB::saveAll(const char* reason) {
  saveTables();
  // The store is closed only after a successful flush; otherwise it stays open with the changes
  // still pending.
  if (commit(reason)) store().close();
}

void UserDefaultDB::saveTables() {
  if (!isComplete()) return;
  for (int table = 0; table < TABLE_COUNT; ++table) saveUD(table, ALL, ALL);
}

void UserDefaultDB::onRelease() {
  saveTables();
  commit("unload");
}

bool UserDefaultDB::commit(const char* reason) {
  const bool durable = store().flush();
  if (durable) {
    engine::log("saved state committed: %s", reason);
  } else {
    engine::log("saved state not committed: %s; %d changes wait in memory", reason,
                store().getPendingCount());
  }
  return durable;
}

void UserDefaultDB::clearUD() {
  for (const char* name : SAVE_TABLE_NAMES) store().remove(name);
}

void UserDefaultDB::saveEquip(int type, int i) {
  // The equipment type doubles as the table id, so a type outside the range would save some other
  // table.
  if (type >= 0 && type < EQUIP_TYPE_COUNT) saveUD(type, i, ALL);
}

void UserDefaultDB::saveEquips(int type, int i, int) { writeEntries(key(type), _equips[type], i); }

void UserDefaultDB::saveMaterial(int type, int id) {
  writeEntries(key(TABLE_MATERIAL, type), _materials[type], id);
}

void UserDefaultDB::saveMaterials(int, int i, int j) {
  // When all types are saved, j is ignored and each type is written whole.
  forIndex(i, MATERIAL_TYPE_COUNT, [&](int type) { saveMaterial(type, i == ALL ? ALL : j); });
}

void UserDefaultDB::saveSubAchievement(int group, int j) {
  writeEntries(key(TABLE_SUB_ACHIEVEMENT, group), _subAchievements[group], j);
}

void UserDefaultDB::saveSubAchievements(int, int i, int j) {
  forIndex(i, MAIN_ACHIEVEMENT_COUNT, [&](int group) { saveSubAchievement(group, i == ALL ? ALL : j); });
}

void UserDefaultDB::saveDate(int i, bool stampNow) {
  // Stamping comes before saveUD, so the new time is what gets written.
  if (stampNow) forIndex(i, _dates.size(), [this](int date) { _dates[date].setTime(systemTime()); });
  saveUD(TABLE_DATE, i, ALL);
}

void UserDefaultDB::saveGuide(int i) { saveUD(TABLE_GUIDE, i, ALL); }

void UserDefaultDB::saveGuides(int table, int i, int) {
  // Only a full save marks passed tutorials as done, and it does so before writing, so the same
  // save carries the new state.
  if (i == ALL) {
    forIndex(ALL, _guides.size(), [this](int id) {
      if (guideNeedJump(id, GuideManager::getInstance()->getGuideStep(id))) _guides[id].state = TUTORIAL_DONE;
    });
  }
  writeEntries(key(table), _guides, i);
}

bool UserDefaultDB::guideNeedJump(int id, int step) {
  if (id <= TUTORIAL_FIRST_BATTLE || id == TUTORIAL_ENDLESS || id >= TUTORIAL_COUNT) return false;
  // The main menu tutorial needs step 2 and the others step 1: at step 1 the main menu is kept as
  // it is, while another eligible tutorial counts as done.
  return step >= (id == TUTORIAL_MAIN_MENU ? 2 : 1);
}

void UserDefaultDB::saveSystemTimer(int64_t time) {
  _systemTime = std::max(_systemTime, time);
  store().setString(kSysTimer, std::to_string(time));
}

void UserDefaultDB::savePayDay() { store().setInt(kPlayDay, _playDay); }

}  // namespace orvo
