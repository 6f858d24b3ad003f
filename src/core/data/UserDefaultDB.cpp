/*
 * Sets up the saved state, guards it while it loads, and gives access to its records and flags.
 * init installs a write check on the store, reads the defaults, the single flags and the timed
 * slots, and leaves the other tables to be loaded one by one; until they are all in, pause and
 * resume do nothing and the check turns away writes to tables not yet read. Record getters share
 * one bounds check and do not save, whereas the flag setters at the end write to the store
 * directly.
 */
#include "core/data/UserDefaultDB.h"

#include "core/data/FileShape.h"
#include "core/data/UserDefaultDB_Keys.h"
#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace orvo {

using namespace saved;

namespace {

// The table number serves only the log message. Lists are empty until their table is loaded, so an
// early call ends in the throwaway too.
template <typename Record>
Record& entry(std::vector<Record>& list, int table, int i) {
  if (i >= 0 && i < static_cast<int>(list.size())) return list[i];
  engine::logError("saved table \"%s\" has no entry %d", SAVE_TABLE_NAMES[table], i);
  static Record throwaway;
  // There is one throwaway per record type, blanked at every miss, so that what one caller wrote
  // into it does not reach the next. Changes made to it are lost.
  return throwaway = Record();
}

}  // namespace

bool UserDefaultDB::init() {
  // The check goes in before anything below can write to the store.
  store().setWriteCheck([this](const std::string& storeKey) { return mayWrite(storeKey); });
  // Read first: without the defaults, a new player would be kept with nothing, in place of the
  // pack's start, and a stored one would be saved back without its tasks and achievements.
  _defaults = engine::readDictionary(kDefaultsFile);
  if (!defaultsShape().check(kDefaultsFile, _defaults)) {
    engine::logError("%s is broken: nothing of this run will be saved", kDefaultsFile);
    store().keepInMemory();
  }
  _noAds = store().getBool(kNoAds, false);
  _vip = store().getBool(kVip, false);
  _playDay = store().getInt(kPlayDay, 0);
  // A missing key reads as taken, so isVipReward offers no reward until setVipRewarded(false) has
  // been called.
  _vipRewardTaken = store().getBool(kVipReward, true);
  _rateRewarded = store().getBool(kRewardRate, false);
  onLoadCommon();
  updateNewDay();
  return true;
}

UserDefaultDB::~UserDefaultDB() {
  // The tables are saved before the check is removed, and it has to be removed because it holds a
  // pointer to this object.
  saveAll("unload");
  store().setWriteCheck(nullptr);
}

bool UserDefaultDB::isRead(int table) const {
  // Tables load in SAVE_TABLE order: at _loadIndex 4 the equipment tables 0 to 3 count as read,
  // and TABLE_USER, which is 4, only while _readingTable names it for its write-back.
  return table < _loadIndex || table == _readingTable || table == TABLE_UNLOCK_ENDLESS ||
         table == TABLE_COMMON || table == TABLE_BOX;
}

bool UserDefaultDB::mayWrite(const std::string& storeKey) const {
  if (isComplete()) return true;
  const int table = tableOf(storeKey);
  // A negative number means that the key belongs to no table, so loading has no bearing on it.
  return table < 0 || isRead(table);
}

void UserDefaultDB::onPause() {
  if (!isComplete()) return;
  // The day check stores the time, where the next check starts: a day that began in the
  // foreground is counted here, or it would never be.
  updateNewDay();
  // The tasks are reset before saveAll so that the new day's list is the one stored.
  if (_newDay) resetTask();
  saveAll("pause");
}

void UserDefaultDB::onResume() {
  if (!isComplete()) return;
  updateNewDay();
  refreshProgress();
}

// Relies on _newDay being current, which is why onResume runs the day check first.
void UserDefaultDB::refreshProgress() {
  if (_newDay) resetTask();
  for (int i = 0; i < MAIN_ACHIEVEMENT_COUNT; ++i) updateMainAchievement(i);
  unlockGuide(_user.level);
}

UD_Equip& UserDefaultDB::getEquip(int type, int i) {
  // EQUIP_TYPE and the first four tables share their numbers. The clamp only keeps the logged name
  // within the equipment tables: for type 6, _equips[6] makes an empty list, every index misses,
  // and the log names TABLE_MISSILE.
  return entry(_equips[type], std::clamp<int>(type, TABLE_PLANE, TABLE_MISSILE), i);
}
UD_Level& UserDefaultDB::getCommonLevel(int i) { return entry(_commonLevels, TABLE_COMMON_LEVEL, i); }
UD_Level& UserDefaultDB::getEliteLevel(int i) { return entry(_eliteLevels, TABLE_ELITE_LEVEL, i); }
UD_Date& UserDefaultDB::getUDDate(int i) { return entry(_dates, TABLE_DATE, i); }
UD_Timer& UserDefaultDB::getUDTimer(int i) { return entry(_timers, TABLE_TIMER, i); }
UD_Task& UserDefaultDB::getTask(int i) { return entry(_tasks, TABLE_TASK, i); }
UD_Guide& UserDefaultDB::getGuide(int i) { return entry(_guides, TABLE_GUIDE, i); }
UD_Task& UserDefaultDB::getAchievementRecord(int kind) {
  return entry(_achievementRecords, TABLE_ACHIEVEMENT_RECORD, kind);
}
UD_Task& UserDefaultDB::getMainAchievement(int i) {
  return entry(_mainAchievements, TABLE_MAIN_ACHIEVEMENT, i);
}
UD_Task& UserDefaultDB::getSubAchievement(int group, int j) {
  return entry(_subAchievements[group], TABLE_SUB_ACHIEVEMENT, j);
}
UD_Material& UserDefaultDB::getMaterial(int type, int id) {
  return entry(_materials[type], TABLE_MATERIAL, id);
}
UD_Common& UserDefaultDB::getCommon(int i) { return entry(_dailySlots, TABLE_COMMON, i); }
UD_Common& UserDefaultDB::getBox(int i) { return entry(_boxes, TABLE_BOX, i); }

// This flag has no copy in memory; each call goes to the store, so it can be used before the
// tables are loaded.
bool UserDefaultDB::getEndlessUnlock() const { return store().getBool(key(TABLE_UNLOCK_ENDLESS), false); }
void UserDefaultDB::setEndlessUnlock(bool unlocked) { store().setBool(key(TABLE_UNLOCK_ENDLESS), unlocked); }

void UserDefaultDB::setVip(bool vip) {
  // Only the step from VIP to no VIP resets the plane; repeating either value leaves it alone. The
  // reset touches the user record in memory, which is stored with the user table.
  if (_vip && !vip) resetVip();
  _vip = vip;
  store().setBool(kVip, vip);
}

void UserDefaultDB::setVipRewarded(bool taken) {
  _vipRewardTaken = taken;
  store().setBool(kVipReward, taken);
}

void UserDefaultDB::setNoAds(bool noAds) {
  if (noAds) store().setBool(kNoAds, true);
  // The answer is read back from the store: after setNoAds(true), a later setNoAds(false) writes
  // nothing and finds the stored true again.
  _noAds = store().getBool(kNoAds, _noAds);
}

void UserDefaultDB::setReawrdRate(bool rewarded) {
  _rateRewarded = rewarded;
  store().setBool(kRewardRate, rewarded);
}

}  // namespace orvo
