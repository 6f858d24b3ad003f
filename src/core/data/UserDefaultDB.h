#pragma once

// Kept as they are, though they look wrong; players' files and callers depend on them:
// `getfirstPay` and `setfirstPay`, `setReawrdRate`, `savePayDay` (which stores "playDay"),
// `getQuen` and `setQuen` for the praise flag, and the keys "endlessSocre", "quen", "NoAds",
// "sysTimer" and "reward_rate".

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/app/RootObject.h"
#include "core/data/records/UD_Common.h"
#include "core/data/records/UD_Date.h"
#include "core/data/records/UD_Equip.h"
#include "core/data/records/UD_Guide.h"
#include "core/data/records/UD_Level.h"
#include "core/data/records/UD_Task.h"
#include "core/data/records/UD_Timer.h"
#include "core/data/records/User.h"
#include "engine/base/Value.h"

namespace orvo {

class FileShape;

// The one owner of the player's state. It keeps the 25 saved tables in memory and writes
// each change through to the key-value store at once. When the state becomes durable is its
// decision too: every trigger (the scene's 3 s timer, a scene change, paid goods, pause,
// finish, unload) calls commit(), and nothing else flushes the key-value store.
//
// Record getters answer a reference into the table. An index outside the table is a
// caller's error: it is logged and answered with a throwaway record.
class UserDefaultDB final : public Singleton<UserDefaultDB> {
 public:
  // As an index: every entry.
  static constexpr int ALL = -1;

  // Life cycle. Until loading is complete nothing saves whole tables: they would overwrite
  // the stored state with empty ones. The store itself refuses every write to a table that has
  // not been read yet, whoever asks for it.
  ~UserDefaultDB();
  bool init() override;
  // Saves every table and commits: the destruction that follows then has nothing left to write.
  void onRelease() override;
  void onPause();
  void onResume();

  // Loading (UserDefaultDB_Load.cpp).
  void onLoadCommon();
  // Loads the next table and writes it back, so that missing keys get their defaults.
  void onLoadUD();
  bool isComplete() const { return _loadIndex >= TABLE_COUNT; }
  // False while tables remain; then finishes the load and answers true.
  bool onLoadComplete();

  // Saving (UserDefaultDB_Save.cpp). Writes entry (i, j) of the table; ALL: every entry.
  void saveUD(int table, int i, int j);
  // Once loading is complete, writes every table; then commits and lets go of the store's
  // file, which the next use opens again.
  void saveAll(const char* reason = "whole state");
  // Once loading is complete, writes every table.
  void saveTables();
  // Makes every change so far durable. The reason goes to the log. False when the store could
  // not be written (it logs why and keeps the changes for the next commit).
  static bool commit(const char* reason);
  void flushUD() { commit("flushUD"); }
  // Deletes the keys that are bare table names; entry keys stay.
  void clearUD();
  void saveEquip(int type, int i);
  void savePlane(int i) { saveEquip(EQUIP_PLANE, i); }
  void saveWingman(int i) { saveEquip(EQUIP_WINGMAN, i); }
  void saveArmor(int i) { saveEquip(EQUIP_ARMOR, i); }
  void saveMissile(int i) { saveEquip(EQUIP_MISSILE, i); }
  void saveUser() { saveUD(TABLE_USER, ALL, ALL); }
  void saveCommonLevel(int i) { saveUD(TABLE_COMMON_LEVEL, i, ALL); }
  void saveEliteLevel(int i) { saveUD(TABLE_ELITE_LEVEL, i, ALL); }
  void saveDate(int i, bool stampNow);
  void saveTimer(int i) { saveUD(TABLE_TIMER, i, ALL); }
  void saveMaterial(int type, int id);
  void saveMaterialObj(const UD_Material& material) { saveMaterial(material.type, material.id); }
  void saveShopMaterial(int i) { saveUD(TABLE_SHOP_MATERIAL, i, ALL); }
  void saveSubAchievement(int group, int j);
  void saveAchievementRecord(int i) { saveUD(TABLE_ACHIEVEMENT_RECORD, i, ALL); }
  void saveMainAchievement(int i) { saveUD(TABLE_MAIN_ACHIEVEMENT, i, ALL); }
  void saveTask(int i) { saveUD(TABLE_TASK, i, ALL); }
  // With ALL, a running tutorial that is far enough along counts as done.
  void saveGuide(int i);
  // Whether a tutorial stopped at that step is not to start again.
  static bool guideNeedJump(int id, int step);
  void saveCommon(int i) { saveUD(TABLE_COMMON, i, ALL); }
  void saveBox(int i) { saveUD(TABLE_BOX, i, ALL); }
  void saveSystemTimer(int64_t time);
  void savePayDay();

  // Records.
  User& getUser() { return _user; }
  UD_Equip& getEquip(int type, int i);
  UD_Equip& getPlane(int i) { return getEquip(EQUIP_PLANE, i); }
  UD_Equip& getWingman(int i) { return getEquip(EQUIP_WINGMAN, i); }
  UD_Equip& getArmor(int i) { return getEquip(EQUIP_ARMOR, i); }
  UD_Equip& getMissile(int i) { return getEquip(EQUIP_MISSILE, i); }
  UD_Level& getCommonLevel(int i);
  UD_Level& getEliteLevel(int i);
  UD_Date& getUDDate(int i);
  UD_Timer& getUDTimer(int i);
  UD_Task& getTask(int i);
  std::vector<UD_Task>& getTasks() { return _tasks; }
  UD_Guide& getGuide(int i);
  UD_Task& getAchievementRecord(int kind);
  UD_Task& getMainAchievement(int i);
  UD_Task& getSubAchievement(int group, int j);
  std::vector<UD_Task>& getSubAchievementVector(int group) { return _subAchievements[group]; }
  UD_Material& getMaterial(int type, int id);
  std::vector<UD_Material>& getShopMaterials() { return _shopMaterials; }
  UD_Common& getCommon(int i);
  UD_Common& getBox(int i);

  // Single values; the setters do not save.
  int getEndlessScore() const { return _endlessScore; }
  void setEndlessScore(int score) { _endlessScore = score; }
  int getEndlessLevel() const { return _endlessLevel; }
  void setEndlessLevel(int level) { _endlessLevel = level; }
  int getUseCash() const { return _useCash; }
  void setUseCash(int cash) { _useCash = cash; }
  // The player has praised (rated) the game.
  bool getQuen() const { return _quen; }
  void setQuen(bool praised) { _quen = praised; }
  int getfirstPay() const { return _firstPay; }
  void setfirstPay(int state) { _firstPay = state; }
  int getStarSum() const { return _starSum; }
  void setStarSum(int stars) { _starSum = stars; }
  int getPlayDay() const { return _playDay; }
  void setPlayDay(int days) { _playDay = days; }
  const std::string& getVersion() const { return _version; }
  void setVersion(const std::string& version) { _version = version; }
  int getEquipPlane() const { return _user.equipPlane; }
  void setEquipPlane(int i) { _user.equipPlane = i; }

  // Flags; the setters store them at once.
  bool getEndlessUnlock() const;
  void setEndlessUnlock(bool unlocked);
  bool isVip() const { return _vip; }
  // Losing VIP puts the player back on plane 0, since a VIP may fly locked planes.
  void setVip(bool vip);
  void resetVip() { _user.equipPlane = 0; }
  // Today's VIP reward is waiting.
  bool isVipReward() const { return _vip && !_vipRewardTaken; }
  void setVipRewarded(bool taken);
  bool isNoAds() const { return _noAds; }
  // Once set, the flag is never cleared.
  void setNoAds(bool noAds);
  bool isRewardRate() const { return _rateRewarded; }
  void setReawrdRate(bool rewarded);
  bool canRewardRate() const { return _user.curCommonLevel > 13; }

  // Economy (UserDefaultDB_Economy.cpp). Every change is saved; a spend that cannot be paid
  // answers false and changes nothing.
  int getGold() const { return _user.gold; }
  int getGem() const { return _user.gem; }
  bool enoughGold(int n) const { return _user.gold >= n; }
  bool enoughGem(int n) const { return _user.gem >= n; }
  void addGold(int n);
  void addGem(int n);
  void bonusGold(int n, int /*source*/) { addGold(n); }
  void bonusGem(int n, int /*source*/) { addGem(n); }
  bool useGold(int n);
  bool useGem(int n);
  // By CURRENCY_TYPE.
  bool enoughVM(int currency, int n);
  bool useVM(int currency, int n);
  void addVM(int currency, int n);
  bool canBuyMaterial(const UD_Material& offer) { return enoughVM(offer.priceType, offer.price); }
  int getUniversalShard() { return getMaterial(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL).count; }
  // Gold, gems and experience go to the player record.
  void addMaterial(int type, int id, int n);
  void bonusMaterial(int type, int id, int n, int source);
  void bonusMaterial(const UD_Material& award, int source) {
    bonusMaterial(award.type, award.id, award.count, source);
  }
  void bonusMaterial(const std::vector<UD_Material>& awards, int source);
  // Hands the goods over; the caller pays.
  void buyMaterial(const UD_Material& offer);
  void buyMaterial(int type, int id, int n) { addMaterial(type, id, n); }
  bool enoughMaterial(int type, int id, int n) { return getMaterial(type, id).count >= n; }
  // A negative n gives the material back.
  bool useMaterial(int type, int id, int n);
  // Appends every material held, by type and id.
  void getHaveMaterials(std::vector<UD_Material>& list) const;
  // Holds for equal counts too, so it is no comparator for std::sort.
  static bool sortByNum(const UD_Material& a, const UD_Material& b) { return a.count >= b.count; }
  // A larger factor makes the rare outcomes likelier.
  static int randomMaterialType(float factor);
  static int randomMaterialID(int type, float factor);
  // Pays the award of every level reached as it is reached, and opens a level-up screen for each.
  void addExp(int n);
  static int countUpgradeExp(int level);
  static int getUserExpTotal(int level);
  // The gems and gold of reaching a level.
  static int getUpgradeAward() { return 5; }
  static int upgradeRewardGold(int level) { return engine::clampToInt(level * 500.0); }
  int getUpgradeRewardGold() const { return upgradeRewardGold(_user.level); }
  bool isCommonLevelUnlock(int i) { return getCommonLevel(i).state != LEVEL_LOCKED; }
  int getCurCommonLevel() const { return _user.curCommonLevel; }
  // Neither this nor addStar saves: loading derives both from the levels.
  void setCurCommonLevel(int level);
  void addStar(int n) { _starSum = engine::addClamped(_starSum, n); }
  // The stars of the levels before the first locked one.
  int getCommonStar() const;
  void updateVip() {}
  void updateMaterial() {}

  // Achievements, tasks, badges and tutorial unlocks (UserDefaultDB_Progress.cpp).
  // Reports an event; does nothing until loading is complete.
  void updateAchievementRecord(int kind, int n);
  void updateSubAchievement(int kind);
  void updateMainAchievement(int i);
  void updateTask(int kind, int n);
  void resetTask();
  bool haveNewAchievement() const;
  bool haveCompleteTask() const;
  bool haveWish();
  bool haveSupply();
  bool haveInstitute();
  bool haveSevenSign() { return getCommon(DAILY_SIGN_IN).state == SLOT_READY; }
  bool haveFreeGoldOrGem();
  // Some item can be unlocked, levelled or advanced now.
  bool haveArsenal();
  // Whether the item's next step of each kind can be paid now: its pieces for the unlock; gold
  // and an item level below the player's for a level; its pieces and the gems for an advance.
  bool canPayUnlock(int type, int i);
  bool canPayLevelUp(int type, int i);
  bool canPayAdvance(int type, int i);
  bool equipNeedTip(int /*type*/, int /*i*/) const { return false; }
  void updateSevenSign() {}
  // Unlocks the tutorials of that (0-based) player level.
  void unlockGuide(int level);
  // The 0-based player level that unlocks the tutorial (endless mode, supply shop, wish); -1
  // for one that no level unlocks.
  static int guideUnlockLevel(int tutorial);
  void unlockInstitute();
  bool isNeedGuide(int i) { return getGuide(i).state == TUTORIAL_DUE; }

  // Days, timed slots, boxes and the supply stock (UserDefaultDB_Daily.cpp).
  static int64_t systemTime();
  static int64_t getCurSec() { return systemTime(); }
  static UD_Date getCurDate();
  // True when b lies on an earlier calendar day than a.
  static bool moreThanOneDay(const UD_Date& a, const UD_Date& b);
  // Days from the last second seen to that one. Across New Year it counts hours, at least 1.
  int passedDay(int64_t time) const;
  // Recognises a new day and catches the timers up with the wall clock.
  void updateNewDay();
  // Advances the slots' timers by a frame; saves nothing.
  void onUpdate(float dt);
  void startCommon(int i, int seconds);
  void startBox(int i, int seconds);
  // Puts a box into an empty slot, or over a lesser box not yet started; answers the slot or -1.
  int placeBox(int kind);
  // The same, into an empty slot only.
  int findEmptyBox(int kind);
  // Draws and saves a new supply stock.
  void updateShopMaterials();
  void recordSysDate() {}
  int updateRefresh(float /*dt*/) const { return 0; }

 private:
  // How one saved table loads and saves. The 25 of them, in SAVE_TABLE order, are the one
  // description of the saved state (UserDefaultDB_Tables.cpp); its keys are SAVE_TABLE_NAMES.
  struct SavedTable {
    SAVE_TABLE id;
    // Null: nothing is read, since the table is never filled or init() has read it.
    void (UserDefaultDB::*load)(int table);
    // Writes entry (i, j), ALL for every one; null: nothing is written.
    void (UserDefaultDB::*save)(int table, int i, int j);
  };
  struct Tables;

  // The rules of the table (UserDefaultDB_Load.cpp and UserDefaultDB_Save.cpp).
  void loadTable(int table);
  void loadEquips(int type);
  void loadUser(int table);
  void loadCommonLevels(int table);
  void loadMaterials(int table);
  void loadShopMaterials(int table);
  void loadSubAchievements(int table);
  void loadAchievementRecords(int table);
  void loadMainAchievements(int table);
  void loadTasks(int table);
  void loadGuides(int table);
  // A single value under the bare table name, the value in memory as the fallback.
  template <auto Value>
  void loadValue(int table);
  template <auto Value>
  void saveValue(int table, int i, int j);
  // A record under the bare table name.
  template <auto Record>
  void saveRecord(int table, int i, int j);
  // The entries of a list, "name_i".
  template <auto List>
  void saveList(int table, int i, int j);
  void saveEquips(int type, int i, int j);
  void saveMaterials(int table, int i, int j);
  void saveSubAchievements(int table, int i, int j);
  void saveGuides(int table, int i, int j);
  // What the loader needs of the defaults file.
  static const FileShape& defaultsShape();
  // Entry i of a table in the defaults file; the built-in text when the file lacks it.
  std::string defaultText(int table, int i, const std::string& builtIn) const;
  void refreshProgress();
  // Whether the table has been read: by the load, or at construction (the timed slots, and the
  // endless flag, which lives in the store alone).
  bool isRead(int table) const;
  // Whether the store may take that key now: a key beside the tables, or one of a table read.
  bool mayWrite(const std::string& storeKey) const;

  bool isGuideUnlocked(int i) { return getGuide(i).state != TUTORIAL_LOCKED; }
  // Makes a locked tutorial due and shows the tip, if one is named. False when it was not locked.
  bool openGuide(int i, const char* tipKey);
  bool canImproveEquip(int type, int i);

  void startDay(int slot, int64_t now);
  void continueDay(int slot, int64_t now);
  void restockSupply(int64_t now);
  int putBox(int slot, int kind);

  int _loadIndex = 0;
  // The table that onLoadUD is reading and writing back; -1 between tables.
  int _readingTable = -1;
  engine::ValueMap _defaults;

  bool _noAds = false;
  bool _vip = false;
  bool _vipRewardTaken = true;
  bool _rateRewarded = false;

  User _user;
  std::map<int, std::vector<UD_Equip>> _equips;
  std::vector<UD_Level> _commonLevels;
  std::vector<UD_Level> _eliteLevels;
  std::vector<UD_Date> _dates;
  std::vector<UD_Timer> _timers;
  std::map<int, std::vector<UD_Material>> _materials;
  std::vector<UD_Material> _shopMaterials;
  std::map<int, std::vector<UD_Task>> _subAchievements;
  std::vector<UD_Task> _achievementRecords;
  std::vector<UD_Task> _mainAchievements;
  std::vector<UD_Task> _tasks;
  std::vector<UD_Guide> _guides;
  std::vector<UD_Common> _dailySlots;
  std::vector<UD_Common> _boxes;

  int64_t _systemTime = 0;
  bool _newDay = false;
  int _endlessScore = 0;
  int _endlessLevel = 0;
  int _useCash = 0;
  bool _quen = false;
  int _firstPay = -1;
  int _starSum = 0;
  int _playDay = 0;
  std::string _version = "v1.0.0";
};

}  // namespace orvo
