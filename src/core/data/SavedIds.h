#pragma once

#include <array>

namespace orvo {

// The id spaces of the saved state. Their numbers are stored in players' files.

// In loading order; indexes SAVE_TABLE_NAMES.
enum SAVE_TABLE : int {
  TABLE_PLANE,
  TABLE_WINGMAN,
  TABLE_ARMOR,
  TABLE_MISSILE,
  TABLE_USER,
  TABLE_COMMON_LEVEL,
  TABLE_ELITE_LEVEL,
  TABLE_DATE,
  TABLE_TIMER,
  TABLE_UNLOCK_ENDLESS,
  TABLE_MATERIAL,
  TABLE_SHOP_MATERIAL,
  TABLE_SUB_ACHIEVEMENT,
  TABLE_ACHIEVEMENT_RECORD,
  TABLE_MAIN_ACHIEVEMENT,
  TABLE_TASK,
  TABLE_ENDLESS_SCORE,
  TABLE_ENDLESS_LEVEL,
  TABLE_USE_CASH,
  TABLE_GUIDE,
  TABLE_QUEN,
  TABLE_VERSION,
  TABLE_FIRST_PAY,
  TABLE_COMMON,
  TABLE_BOX,
  TABLE_COUNT
};

enum EQUIP_TYPE : int { EQUIP_PLANE, EQUIP_WINGMAN, EQUIP_ARMOR, EQUIP_MISSILE, EQUIP_TYPE_COUNT };
inline constexpr int EQUIP_ITEM_COUNT = 7;
// The plane flown for a chosen id: plane 0 for one that names no plane.
inline int flyablePlane(int id) { return id >= 0 && id < EQUIP_ITEM_COUNT ? id : 0; }

// The first four are the pieces of an item of that EQUIP_TYPE.
enum MATERIAL_TYPE : int {
  MATERIAL_PLANE,
  MATERIAL_WINGMAN,
  MATERIAL_ARMOR,
  MATERIAL_MISSILE,
  MATERIAL_EXP_BALL,
  MATERIAL_BOX,
  MATERIAL_BATTLE_ITEM,
  MATERIAL_SPECIAL,
  MATERIAL_TYPE_COUNT
};
// How many materials there are of each MATERIAL_TYPE.
inline constexpr std::array<int, MATERIAL_TYPE_COUNT> MATERIAL_IDS_PER_TYPE = {7, 7, 7, 7, 4, 3, 5, 5};
// The ids of MATERIAL_SPECIAL.
enum SPECIAL_ID : int { SPECIAL_UNIVERSAL, SPECIAL_GOLD, SPECIAL_GEM, SPECIAL_RARE, SPECIAL_EXP };

enum CURRENCY_TYPE : int { CURRENCY_NONE = -1, CURRENCY_GOLD, CURRENCY_GEM, CURRENCY_UNIVERSAL };

inline constexpr int LEVELS_PER_PLANET = 10;
inline constexpr int LEVEL_COUNT = 100;
inline constexpr int MOST_LEVEL_STARS = 3;
// A "perfect" level was won with three stars; its full drop is paid once.
enum LEVEL_STATE : int {
  LEVEL_LOCKED = 0,
  LEVEL_OPEN = 1,
  LEVEL_PERFECT_PAID = 3,
  LEVEL_PERFECT_UNPAID = 27
};

enum TUTORIAL_ID : int {
  TUTORIAL_NONE = -1,
  TUTORIAL_FIRST_BATTLE,
  TUTORIAL_MAIN_MENU,
  TUTORIAL_WISH,
  TUTORIAL_SUPPLY,
  TUTORIAL_ENDLESS,
  TUTORIAL_HANGAR,
  TUTORIAL_SPARE,
  TUTORIAL_BOX_ROOM,
  TUTORIAL_COUNT
};
enum TUTORIAL_STATE : int { TUTORIAL_LOCKED = 0, TUTORIAL_DUE = 1, TUTORIAL_DONE = 3 };

enum TASK_STATE : int {
  TASK_IN_PROGRESS = -1,
  TASK_RECORD = 2,  // an achievement record, which only counts
  TASK_CLAIMABLE = 3,
  TASK_ALL_DONE = 4,
  TASK_CLAIMED = 5,
};

enum ACHIEVEMENT_KIND : int {
  KIND_CAMPAIGN_LEVEL = 0,
  KIND_ELITE_LEVEL = 1,
  KIND_LEVEL_WON = 2,
  KIND_ENDLESS_RUN = 4,
  KIND_ENDLESS_SCORE = 5,
  KIND_BATTLE_ITEM_USED = 7,
  KIND_GOLD_WISH = 9,
  KIND_GEM_WISH = 10,
  KIND_GEMS_SPENT = 12,
  KIND_STARS = 13,
  KIND_PLAYER_LEVEL = 14,
  // These five take + EQUIP_TYPE.
  KIND_EQUIP_UNLOCKED = 15,
  KIND_EQUIP_LEVEL = 19,
  KIND_EQUIP_ADVANCE = 23,
  KIND_EQUIP_STAR = 27,
  KIND_EQUIP_MAXED = 87,
  // Kinds below this have a record; the two after it act on the task list only.
  KIND_RECORD_COUNT = 91,
  KIND_DAILY_LOGIN = 92,
  KIND_ALL_TASKS = 93,
};
inline constexpr int MAIN_ACHIEVEMENT_COUNT = 10;

enum SLOT_STATE : int {
  SLOT_EMPTY = -1,
  SLOT_RUNNING = 2,
  SLOT_READY = 3,   // for the sign-in slot: can be claimed
  SLOT_PLACED = 5,  // a box not yet started; for the sign-in slot: claimed today
  SLOT_FREE = 6,
  SLOT_USED_UP = 7,
  SLOT_COOLING = 26,
};
enum DAILY_SLOT : int {
  DAILY_SIGN_IN,
  DAILY_GOLD_WISH,
  DAILY_GEM_WISH,
  DAILY_SUPPLY,
  DAILY_FREE_GOLD,
  DAILY_FREE_GEM,
  DAILY_SLOT_COUNT
};
inline constexpr int BOX_SLOT_COUNT = 3;
inline constexpr int SUPPLY_OFFER_COUNT = 7;

// Where a grant comes from; it reaches only the statistics.
enum BONUS_SOURCE : int {
  BONUS_VIDEO = 1,
  BONUS_ACHIEVEMENT = 2,
  BONUS_TASK = 3,
  BONUS_SIGN_IN = 4,
  BONUS_ENDLESS = 5,
  BONUS_LEVEL_UP = 6,
  BONUS_WISH = 8,
  BONUS_CAMPAIGN = 9,
  BONUS_SOCIAL_LOGIN = 10,
  BONUS_BOX = 12,
  BONUS_RATING = 13,
  BONUS_VIP = 14,
};

}  // namespace orvo
