/*
 * Maps each saved table to the methods that load and save it. loadTable and saveUD use the table
 * id as an index into one constant array and call the member function found there. Small templates
 * serve the plain cases: they take a pointer to a member as their argument, so one body handles
 * many fields. Tables with a layout of their own name a dedicated method instead.
 */
#include "core/data/UserDefaultDB.h"
#include "core/data/UserDefaultDB_Keys.h"

namespace orvo {

using saved::key;
using saved::store;

namespace {

// The current value is passed as the fallback, so the member's default has to be in place before
// loading.
void readValue(const std::string& name, int& value) { value = store().getInt(name, value); }
void readValue(const std::string& name, bool& value) { value = store().getBool(name, value); }
void readValue(const std::string& name, std::string& value) { value = store().getString(name, value); }

void writeValue(const std::string& name, int value) { store().setInt(name, value); }
void writeValue(const std::string& name, bool value) { store().setBool(name, value); }
void writeValue(const std::string& name, const std::string& value) { store().setString(name, value); }

}  // namespace

// The member's type selects the readValue overload at compile time; a field of a new type needs an
// overload of its own, here and for writeValue.
template <auto Value>
void UserDefaultDB::loadValue(int table) {
  readValue(key(table), this->*Value);
}

// The unnamed indices are there to match the signature that the rows share; a single value has no
// entries to choose from.
template <auto Value>
void UserDefaultDB::saveValue(int table, int, int) {
  writeValue(key(table), this->*Value);
}

// Writes the whole record as one string, whatever entry was asked for.
template <auto Record>
void UserDefaultDB::saveRecord(int table, int, int) {
  store().setString(key(table), (this->*Record).toString());
}

// i selects one entry or ALL; the second index has no use in a flat list.
template <auto List>
void UserDefaultDB::saveList(int table, int i, int) {
  saved::writeEntries(key(table), this->*List, i);
}

// The saved tables. Each entry key is "name_i" or "name_i_j" of the table's SAVE_TABLE_NAMES
// entry; a single value or the player record is stored under the name itself.
struct UserDefaultDB::Tables {
  using DB = UserDefaultDB;
  // A row's position is its table id. A null pointer means that loadTable or saveUD does nothing
  // for that table, as with TABLE_DATE, which is saved but not loaded here.
  static constexpr SavedTable rows[] = {
      {TABLE_PLANE, &DB::loadEquips, &DB::saveEquips},
      {TABLE_WINGMAN, &DB::loadEquips, &DB::saveEquips},
      {TABLE_ARMOR, &DB::loadEquips, &DB::saveEquips},
      {TABLE_MISSILE, &DB::loadEquips, &DB::saveEquips},
      {TABLE_USER, &DB::loadUser, &DB::saveRecord<&DB::_user>},
      {TABLE_COMMON_LEVEL, &DB::loadCommonLevels, &DB::saveList<&DB::_commonLevels>},
      {TABLE_ELITE_LEVEL, nullptr, &DB::saveList<&DB::_eliteLevels>},
      {TABLE_DATE, nullptr, &DB::saveList<&DB::_dates>},
      {TABLE_TIMER, nullptr, &DB::saveList<&DB::_timers>},
      // The flag that UserDefaultDB reads and writes itself.
      {TABLE_UNLOCK_ENDLESS, nullptr, nullptr},
      {TABLE_MATERIAL, &DB::loadMaterials, &DB::saveMaterials},
      {TABLE_SHOP_MATERIAL, &DB::loadShopMaterials, &DB::saveList<&DB::_shopMaterials>},
      {TABLE_SUB_ACHIEVEMENT, &DB::loadSubAchievements, &DB::saveSubAchievements},
      {TABLE_ACHIEVEMENT_RECORD, &DB::loadAchievementRecords, &DB::saveList<&DB::_achievementRecords>},
      {TABLE_MAIN_ACHIEVEMENT, &DB::loadMainAchievements, &DB::saveList<&DB::_mainAchievements>},
      {TABLE_TASK, &DB::loadTasks, &DB::saveList<&DB::_tasks>},
      {TABLE_ENDLESS_SCORE, &DB::loadValue<&DB::_endlessScore>, &DB::saveValue<&DB::_endlessScore>},
      {TABLE_ENDLESS_LEVEL, &DB::loadValue<&DB::_endlessLevel>, &DB::saveValue<&DB::_endlessLevel>},
      {TABLE_USE_CASH, &DB::loadValue<&DB::_useCash>, &DB::saveValue<&DB::_useCash>},
      {TABLE_GUIDE, &DB::loadGuides, &DB::saveGuides},
      {TABLE_QUEN, &DB::loadValue<&DB::_quen>, &DB::saveValue<&DB::_quen>},
      {TABLE_VERSION, &DB::loadValue<&DB::_version>, &DB::saveValue<&DB::_version>},
      {TABLE_FIRST_PAY, &DB::loadValue<&DB::_firstPay>, &DB::saveValue<&DB::_firstPay>},
      // The timed slots are read at construction.
      {TABLE_COMMON, nullptr, &DB::saveList<&DB::_dailySlots>},
      {TABLE_BOX, nullptr, &DB::saveList<&DB::_boxes>},
  };

  // Swapping two rows makes an id differ from its position, which gives false and stops the build.
  static constexpr bool inOrder() {
    for (int table = 0; table < TABLE_COUNT; ++table) {
      if (rows[table].id != table) return false;
    }
    return true;
  }
};

void UserDefaultDB::loadTable(int table) {
  // The size is compared first, so inOrder never reads past a short array. The check stands
  // outside Tables because inOrder can be evaluated only once the struct is complete.
  static_assert(std::size(Tables::rows) == TABLE_COUNT && Tables::inOrder(),
                "one row per SAVE_TABLE, in order");
  // The id must lie within the table range, as it indexes the array directly.
  if (const auto load = Tables::rows[table].load) (this->*load)(table);
}

void UserDefaultDB::saveUD(int table, int i, int j) {
  // Ids outside the range are ignored.
  if (table < 0 || table >= TABLE_COUNT) return;
  if (const auto save = Tables::rows[table].save) (this->*save)(table, i, j);
}

}  // namespace orvo
