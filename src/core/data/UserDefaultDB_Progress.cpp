/*
 * Carries game events into records, achievements and daily tasks, and answers what the player can
 * claim, afford or open next. An event enters at updateAchievementRecord, which updates the record
 * of its kind, then the sub-achievements that copy that record, then the state of their group, and
 * last the daily tasks. The have... queries read the resulting states, the timed slots and the
 * tutorials, and haveArsenal tries every item against its price. The guide methods open tutorials
 * as the player's level rises.
 */
#include "core/app/PlatformManager.h"
#include "core/app/SceneService.h"
#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"

namespace orvo {

namespace {

// An empty list gives false.
template <typename Record>
bool anyInState(const std::vector<Record>& list, int state) {
  return std::any_of(list.begin(), list.end(),
                     [state](const Record& record) { return record.state == state; });
}

// True when the task has just become claimable.
bool checkTarget(UD_Task& task) {
  // A task that is already claimable or claimed gives false, so callers react once to a target
  // reached.
  if (task.state != TASK_IN_PROGRESS || task.progress < task.target) return false;
  task.state = TASK_CLAIMABLE;
  return true;
}

// How n counts depends on the kind. Level kinds take n itself, with 0 keeping the old value;
// scores and stars keep the best; the rest add up. From 500 with n = 300, a level kind gives 300,
// a score 500 and a counter 800.
int progressAfter(int kind, int progress, int n) {
  switch (kind) {
    case KIND_CAMPAIGN_LEVEL:
    case KIND_ELITE_LEVEL:
    case KIND_PLAYER_LEVEL:
      return n != 0 ? n : progress;
    case KIND_ENDLESS_SCORE:
    case KIND_STARS:
      return std::max(progress, n);
    default:
      return engine::addClamped(progress, n);
  }
}

// The last task counts the others that are done, and is done when none is left.
void countFinishedTasks(std::vector<UD_Task>& tasks) {
  // The list must not be empty, which updateTask checks before it calls.
  UD_Task& last = tasks.back();
  if (last.state == TASK_CLAIMED) return;
  const auto others = [&](int state) {
    return std::count_if(tasks.begin(), tasks.end() - 1,
                         [state](const UD_Task& task) { return task.state == state; });
  };
  // Claimed tasks still count. With four others, one claimable, one claimed and two in progress,
  // progress is 2 and the state stays as it is.
  last.progress = static_cast<int>(others(TASK_CLAIMABLE) + others(TASK_CLAIMED));
  if (others(TASK_IN_PROGRESS) == 0) last.state = TASK_CLAIMABLE;
}

}  // namespace

void UserDefaultDB::updateAchievementRecord(int kind, int n) {
  if (!isComplete()) return;
  UD_Task& record = getAchievementRecord(kind);
  if (kind < 0 || kind >= KIND_RECORD_COUNT) return;
  record.progress = progressAfter(kind, record.progress, n);

  PlatformManager* platform = PlatformManager::getInstance();
  if (kind == KIND_STARS) platform->uploadRank(RANK_STARS, record.progress);
  if (kind == KIND_GEMS_SPENT) platform->uploadRank(RANK_GEMS_SPENT, record.progress);
  if (kind == KIND_ENDLESS_SCORE) platform->uploadRank(RANK_ENDLESS_SCORE, record.progress);

  saveAchievementRecord(kind);
  // Sub-achievements read the stored record, so it has to be updated first; tasks get n itself and
  // keep their own count.
  updateSubAchievement(kind);
  updateTask(kind, n);
}

void UserDefaultDB::updateSubAchievement(int kind) {
  for (auto& [group, achievements] : _subAchievements) {
    for (int j = 0; j < static_cast<int>(achievements.size()); ++j) {
      if (achievements[j].kind != kind) continue;
      achievements[j].progress = getAchievementRecord(kind).progress;
      // Only reaching the target writes the entry and touches the group; smaller progress changes
      // memory alone.
      if (!checkTarget(achievements[j])) continue;
      saveSubAchievement(group, j);
      updateMainAchievement(group);
    }
  }
}

void UserDefaultDB::updateMainAchievement(int i) {
  UD_Task& achievement = getMainAchievement(i);
  if (achievement.state == TASK_CLAIMED) return;
  const std::vector<UD_Task>& group = _subAchievements[i];
  // One claimable entry outweighs the others, so a group with one claimable and three in progress
  // shows as claimable. TASK_ALL_DONE is left when neither state occurs.
  achievement.state = anyInState(group, TASK_CLAIMABLE)     ? TASK_CLAIMABLE
                      : anyInState(group, TASK_IN_PROGRESS) ? TASK_IN_PROGRESS
                                                            : TASK_ALL_DONE;
  saveMainAchievement(i);
}

void UserDefaultDB::updateTask(int kind, int n) {
  if (_tasks.empty()) return;
  // The login goes straight to the first task and gives the last one a progress of 1, without a
  // search by kind or a recount.
  if (kind == KIND_DAILY_LOGIN) {
    _tasks.front().state = TASK_CLAIMABLE;
    _tasks.front().progress = 1;
    _tasks.back().progress = 1;
  } else if (kind != KIND_ALL_TASKS) {
    for (UD_Task& task : _tasks) {
      if (task.kind != kind) continue;
      task.progress = engine::addClamped(task.progress, n);
      checkTarget(task);
    }
    countFinishedTasks(_tasks);
  }
  saveTask(ALL);
}

void UserDefaultDB::resetTask() {
  // Every task goes back to the start before the login is applied, since updateTask would
  // otherwise be undone by the reset; it also saves the list.
  for (UD_Task& task : _tasks) {
    task.state = TASK_IN_PROGRESS;
    task.progress = 0;
  }
  updateTask(KIND_DAILY_LOGIN, 1);
  if (_newDay) setVipRewarded(false);
  _newDay = false;
}

bool UserDefaultDB::haveNewAchievement() const { return anyInState(_mainAchievements, TASK_CLAIMABLE); }
bool UserDefaultDB::haveCompleteTask() const { return anyInState(_tasks, TASK_CLAIMABLE); }

bool UserDefaultDB::haveWish() {
  return isGuideUnlocked(TUTORIAL_WISH) &&
         (getCommon(DAILY_GOLD_WISH).state == SLOT_FREE || getCommon(DAILY_GEM_WISH).state == SLOT_FREE);
}

bool UserDefaultDB::haveSupply() {
  return isGuideUnlocked(TUTORIAL_SUPPLY) && getCommon(DAILY_SUPPLY).state == SLOT_FREE;
}

bool UserDefaultDB::haveInstitute() {
  return isGuideUnlocked(TUTORIAL_BOX_ROOM) &&
         (anyInState(_boxes, SLOT_READY) || anyInState(_boxes, SLOT_PLACED));
}

bool UserDefaultDB::haveFreeGoldOrGem() {
  const auto waiting = [this](int slot) {
    return getCommon(slot).state == SLOT_READY || getCommon(slot).state == SLOT_FREE;
  };
  return waiting(DAILY_FREE_GEM) || waiting(DAILY_FREE_GOLD);
}

bool UserDefaultDB::haveArsenal() {
  for (int type = 0; type < EQUIP_TYPE_COUNT; ++type) {
    for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) {
      if (canImproveEquip(type, i)) return true;
    }
  }
  return false;
}

bool UserDefaultDB::canImproveEquip(int type, int i) {
  const UD_Equip& item = getEquip(type, i);
  // A VIP player counts as owning planes whose unlock is 0. An unlock value other than 0 or 1 is
  // neither owned nor for sale, so the answer is false.
  const bool owned = item.unlock == 1 || (item.unlock == 0 && type == EQUIP_PLANE && _vip);
  if (!owned) return item.unlock == 0 && canPayUnlock(type, i);
  if (!EquipRules::canAdvance(item)) return false;
  // At the last level of a stage the next step costs pieces and gems; below it, gold.
  return EquipRules::atLastLevel(item) ? canPayAdvance(type, i) : canPayLevelUp(type, i);
}

bool UserDefaultDB::canPayUnlock(int type, int i) {
  return enoughMaterial(type, i, GameData::NeedUnlockMaterial(getEquip(type, i).order));
}

bool UserDefaultDB::canPayLevelUp(int type, int i) {
  const UD_Equip& item = getEquip(type, i);
  // An item must be below the player's level: with the player at 10, an item at 9 can rise and one
  // at 10 cannot.
  return item.level < _user.level && enoughGold(EquipRules::levelUpGold(type, item));
}

bool UserDefaultDB::canPayAdvance(int type, int i) {
  const UD_Equip& item = getEquip(type, i);
  return enoughMaterial(type, i, EquipRules::advancePieces(item)) &&
         enoughGem(EquipRules::advanceGems(type, item));
}

// Returns true only when this call opened the tutorial, so callers can tie one-time work to it.
// The state is saved before the tip is shown.
bool UserDefaultDB::openGuide(int i, const char* tipKey) {
  if (isGuideUnlocked(i)) return false;
  getGuide(i).state = TUTORIAL_DUE;
  saveGuide(i);
  if (tipKey) SceneService::get().showTipDialog(GameData::getInstance()->getMLText(tipKey));
  return true;
}

int UserDefaultDB::guideUnlockLevel(int tutorial) {
  switch (tutorial) {
    case TUTORIAL_ENDLESS:
      return 9;
    case TUTORIAL_SUPPLY:
      return 4;
    case TUTORIAL_WISH:
      return 2;
    default:
      return -1;
  }
}

void UserDefaultDB::unlockGuide(int level) {
  // Thresholds are minimums, so arriving at level 5 opens both supply (4) and wish (2) if they are
  // still locked.
  const auto reached = [level](int tutorial) { return level >= guideUnlockLevel(tutorial); };
  if (reached(TUTORIAL_ENDLESS)) openGuide(TUTORIAL_ENDLESS, nullptr);
  if (reached(TUTORIAL_SUPPLY)) openGuide(TUTORIAL_SUPPLY, "SupplyUnlock");
  if (reached(TUTORIAL_WISH)) openGuide(TUTORIAL_WISH, "TempleUnlock");
}

void UserDefaultDB::unlockInstitute() {
  // The tutorial needs a box to open.
  if (openGuide(TUTORIAL_BOX_ROOM, "InstituteUnlock") && getBox(0).count == -1) putBox(0, 0);
}

}  // namespace orvo
