/*
 * Fills the player's state from the key-value store, one table per onLoadUD call, with defaults
 * from a file or from the code where the store has nothing. Each table is written back once
 * loaded, so defaults and replaced values reach the store too. onLoadUD has to be repeated until
 * onLoadComplete answers true, which also drops the defaults the loaders rely on. Loaders of lists
 * append, so a table is meant to be read once, whereas onLoadCommon clears its two lists first.
 */
#include <algorithm>
#include <climits>

#include "core/data/EquipRules.h"
#include "core/data/FileShape.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "core/data/UserDefaultDB_Keys.h"
#include "engine/base/Log.h"

namespace orvo {

using namespace saved;
using engine::Value;
using engine::ValueVector;

namespace {

template <typename Record>
Record parse(const std::string& text, Record record = {}) {
  record.init(text);
  return record;
}

// The stored record, read over the default one, which also stands in for a missing key.
template <typename Record>
Record read(const std::string& storeKey, const Record& fallback) {
  return parse(store().getString(storeKey, fallback.toString()), fallback);
}

// For tables whose index carries the meaning: an empty text, too, leaves the default record.
template <typename Record>
Record readOrKeep(const std::string& storeKey, const Record& fallback) {
  // An empty stored text counts as a missing key here, whereas read would hand it to init.
  const std::string text = store().getString(storeKey);
  return text.empty() ? fallback : parse(text, fallback);
}

// A saved field outside what the game can reach is logged by its key and replaced: by the
// fallback for an id, by the nearest bound for a count.
void keepId(const std::string& storeKey, const char* field, int& id, int low, int high, int fallback) {
  if (id >= low && id <= high) return;
  engine::logError("saved \"%s\": %s %d is out of range (%d to %d); %d is used instead", storeKey.c_str(),
                   field, id, low, high, fallback);
  id = fallback;
}

// low must not exceed high, as std::clamp requires. A saved star of -2, for example, becomes 0.
void keepCount(const std::string& storeKey, const char* field, int& count, int low, int high) {
  keepId(storeKey, field, count, low, high, std::clamp(count, low, high));
}

User checked(User user) {
  const std::string storeKey = key(TABLE_USER);
  keepCount(storeKey, "level", user.level, 0, INT_MAX);
  // The order matters: a bad expNext is recomputed from the level, and expNext in turn limits exp.
  // At level 3, a saved expNext of 0 becomes 300 + 50 = 350, and an exp of 500 then becomes 349,
  // so no level-up is already due when addExp next runs.
  keepId(storeKey, "expNext", user.expNext, 1, INT_MAX, UserDefaultDB::countUpgradeExp(user.level));
  keepCount(storeKey, "exp", user.exp, 0, user.expNext - 1);
  keepCount(storeKey, "gold", user.gold, 0, INT_MAX);
  keepCount(storeKey, "gem", user.gem, 0, INT_MAX);
  // -1: no plane chosen yet, which the plane selection makes plane 0.
  keepId(storeKey, "equipPlane", user.equipPlane, -1, EQUIP_ITEM_COUNT - 1, 0);
  keepCount(storeKey, "curCommonLevel", user.curCommonLevel, 0, LEVEL_COUNT - 1);
  return user;
}

UD_Equip checked(UD_Equip item, const std::string& storeKey) {
  keepCount(storeKey, "unlock", item.unlock, 0, 1);
  keepCount(storeKey, "order", item.order, 0, FINAL_STAGE);
  // The highest level depends on the order, so the order is corrected first. expNeed follows from
  // both and is recomputed whatever was saved.
  keepCount(storeKey, "level", item.level, 0, EquipRules::lastLevel(item.order));
  keepCount(storeKey, "star", item.star, 0, MAX_STAR);
  keepCount(storeKey, "exp", item.exp, 0, INT_MAX);
  item.expNeed = UD_Equip::expNeedFor(item.order, item.level);
  // The pointers refer to the local copy, so each correction lands in the returned item. -1 lies
  // outside the item indexes and is both accepted and used as the replacement.
  for (auto [field, worn] : {std::pair{"wearer", &item.wearer}, std::pair{"wingman", &item.wingman},
                             std::pair{"armor", &item.armor}, std::pair{"missile", &item.missile}}) {
    keepId(storeKey, field, *worn, -1, EQUIP_ITEM_COUNT - 1, -1);
  }
  return item;
}

UD_Level checked(UD_Level level, const std::string& storeKey, const UD_Level& fallback) {
  const int state = level.state;
  // A bad state is replaced rather than clamped, since the nearest valid number would be a
  // different state with its own meaning.
  if (state != LEVEL_LOCKED && state != LEVEL_OPEN && state != LEVEL_PERFECT_PAID &&
      state != LEVEL_PERFECT_UNPAID) {
    engine::logError("saved \"%s\": state %d is no level state; %d is used instead", storeKey.c_str(), state,
                     fallback.state);
    level.state = fallback.state;
  }
  keepCount(storeKey, "star", level.star, 0, MOST_LEVEL_STARS);
  return level;
}

std::vector<UD_Material> parseAwards(const ValueVector& row) {
  std::vector<UD_Material> awards;
  for (const Value& award : row) awards.push_back(parse<UD_Material>(award.asString()));
  return awards;
}

}  // namespace

void UserDefaultDB::onLoadCommon() {
  _dailySlots.clear();
  _boxes.clear();
  for (int i = 0; i < DAILY_SLOT_COUNT; ++i) _dailySlots.push_back(read(key(TABLE_COMMON, i), UD_Common()));
  for (int i = 0; i < BOX_SLOT_COUNT; ++i) _boxes.push_back(read(key(TABLE_BOX, i), UD_Common()));
}

void UserDefaultDB::onLoadUD() {
  if (isComplete()) return;
  _readingTable = _loadIndex;
  loadTable(_loadIndex);
  // Also writes a shop stock that updateShopMaterials drew before this table was loaded.
  saveUD(_loadIndex, ALL, ALL);
  _readingTable = -1;
  ++_loadIndex;
}

bool UserDefaultDB::onLoadComplete() {
  if (!isComplete()) return false;
  _defaults.clear();
  refreshProgress();
  return true;
}

const FileShape& UserDefaultDB::defaultsShape() {
  using Kind = FileShape::Kind;
  // Built once, on the first call. The keys are the table names the store uses, so key(table)
  // finds a table's defaults in the file as well.
  static const FileShape shape{{key(TABLE_PLANE), Kind::Array, EQUIP_ITEM_COUNT, Kind::Text},
                               {key(TABLE_WINGMAN), Kind::Array, EQUIP_ITEM_COUNT, Kind::Text},
                               {key(TABLE_ARMOR), Kind::Array, EQUIP_ITEM_COUNT, Kind::Text},
                               {key(TABLE_MISSILE), Kind::Array, EQUIP_ITEM_COUNT, Kind::Text},
                               {key(TABLE_USER), Kind::Text},
                               {key(TABLE_SUB_ACHIEVEMENT), Kind::Array, MAIN_ACHIEVEMENT_COUNT, Kind::Array},
                               {key(TABLE_MAIN_ACHIEVEMENT), Kind::Array, MAIN_ACHIEVEMENT_COUNT, Kind::Text},
                               {key(TABLE_TASK), Kind::Array, 0, Kind::Text}};
  return shape;
}

std::string UserDefaultDB::defaultText(int table, int i, const std::string& builtIn) const {
  // What the file lacks has been reported when it was read.
  const Value& texts = engine::valueAt(_defaults, key(table));
  // ALL selects the whole entry, for a table kept as a single text such as the user; otherwise the
  // i-th text of an array is taken. Anything but a string gives way to builtIn.
  const Value& text = i == ALL ? texts : texts[i];
  return text.getType() == Value::Type::STRING ? text.asString() : builtIn;
}

void UserDefaultDB::loadUser(int table) {
  _user.init(store().getString(key(table), defaultText(table, ALL, "0|0|0|150|0|0|0|0|0")));
  _user = checked(_user);
}

void UserDefaultDB::loadEquips(int type) {
  for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) {
    // The sources are tried in turn: the store, the defaults file, then the built-in text, which
    // differs only for the first plane.
    const std::string fallback = defaultText(type, i, type == EQUIP_PLANE && i == 0 ? "1" : "0");
    _equips[type].push_back(
        checked(parse<UD_Equip>(store().getString(key(type, i), fallback)), key(type, i)));
  }
}

void UserDefaultDB::loadCommonLevels(int) {
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    const UD_Level fallback{i == 0 ? LEVEL_OPEN : LEVEL_LOCKED};
    const UD_Level level =
        checked(read(key(TABLE_COMMON_LEVEL, i), fallback), key(TABLE_COMMON_LEVEL, i), fallback);
    // With several open levels the last one wins, and with none the value from the user record
    // stays. This writes into _user, so the user table has to be read earlier, or loadUser would
    // replace the result.
    if (level.state == LEVEL_OPEN) setCurCommonLevel(i);
    if (level.state == LEVEL_OPEN || level.state == LEVEL_PERFECT_PAID ||
        level.state == LEVEL_PERFECT_UNPAID) {
      addStar(level.star);
    }
    _commonLevels.push_back(level);
  }
}

void UserDefaultDB::loadMaterials(int) {
  for (int type = 0; type < MATERIAL_TYPE_COUNT; ++type) {
    for (int id = 0; id < MATERIAL_IDS_PER_TYPE[type]; ++id) {
      // Type and id come from the indexes, so a material missing from the store still gets the
      // right identity.
      _materials[type].push_back(read(key(TABLE_MATERIAL, type, id), UD_Material{type, id}));
    }
  }
}

void UserDefaultDB::loadShopMaterials(int) {
  if (!_shopMaterials.empty()) return;  // the daily check has just drawn today's stock
  for (int i = 0; i < SUPPLY_OFFER_COUNT; ++i) {
    const std::string text = store().getString(key(TABLE_SHOP_MATERIAL, i));
    // One missing offer discards those already read: updateShopMaterials clears the list and draws
    // a full stock.
    if (text.empty()) return updateShopMaterials();
    _shopMaterials.push_back(parse<UD_Material>(text));
  }
}

void UserDefaultDB::loadSubAchievements(int) {
  const Value& groups = engine::valueAt(_defaults, key(TABLE_SUB_ACHIEVEMENT));
  for (int group = 0; group < MAIN_ACHIEVEMENT_COUNT; ++group) {
    const ValueVector& texts = groups[group].asValueVector();
    const auto awards = parseAwards(GameData::getInstance()->getSubAchievementAwardInfo(group));
    if (awards.size() < texts.size()) {
      engine::logAssetError(GameData::kAwardsFile, "too few awards for " + key(TABLE_SUB_ACHIEVEMENT, group));
    }
    // The defaults file decides how many achievements a group has; stored entries beyond that are
    // not read. With 5 texts and 4 awards, the shortage is logged and the fifth keeps the awards
    // it was parsed with.
    for (int j = 0; j < static_cast<int>(texts.size()); ++j) {
      UD_Task achievement = read(key(TABLE_SUB_ACHIEVEMENT, group, j), parse<UD_Task>(texts[j].asString()));
      if (j < static_cast<int>(awards.size())) achievement.awards = {awards[j]};
      _subAchievements[group].push_back(achievement);
    }
  }
}

void UserDefaultDB::loadAchievementRecords(int) {
  for (int kind = 0; kind < KIND_RECORD_COUNT; ++kind) {
    _achievementRecords.push_back(
        readOrKeep(key(TABLE_ACHIEVEMENT_RECORD, kind), UD_Task{0, kind, TASK_RECORD}));
  }
}

void UserDefaultDB::loadMainAchievements(int) {
  const GameData* data = GameData::getInstance();
  for (int i = 0; i < MAIN_ACHIEVEMENT_COUNT; ++i) {
    const auto fallback = parse<UD_Task>(defaultText(TABLE_MAIN_ACHIEVEMENT, i, std::to_string(i)));
    // The saved target can only grow below: 5 becomes 7 when the group now has 7 awards, but stays
    // 5 when it has 4.
    UD_Task achievement = readOrKeep(key(TABLE_MAIN_ACHIEVEMENT, i), fallback);
    // An update may have added sub-achievements to the group.
    achievement.target =
        std::max(achievement.target, static_cast<int>(data->getSubAchievementAwardInfo(i).size()));
    achievement.awards = parseAwards(data->getMainAchievementAwardInfo(i));
    _mainAchievements.push_back(achievement);
  }
}

void UserDefaultDB::loadTasks(int) {
  const ValueVector& texts = engine::valueAt(_defaults, key(TABLE_TASK)).asValueVector();
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    // Its awards come by index, so an emptied task keeps its default rather than shift the rest.
    const auto pack = parse<UD_Task>(texts[i].asString());
    UD_Task task = readOrKeep(key(TABLE_TASK, i), pack);
    // What a task asks comes with the pack; a store saved with another task list keeps only
    // today's state and progress of the tasks that still count the same event.
    if (task.kind != pack.kind) task = pack;
    // Taken from the pack even when the saved task is kept: a saved target of 5 becomes 3 if the
    // pack now says 3, while the saved progress stays.
    task.id = pack.id;
    task.target = pack.target;
    task.awards = parseAwards(GameData::getInstance()->getTaskAwardInfo(i));
    _tasks.push_back(task);
  }
}

void UserDefaultDB::loadGuides(int) {
  for (int id = 0; id < TUTORIAL_COUNT; ++id) {
    // Used only where the store has no text for the guide, so a saved state is not set back.
    const int state = id == TUTORIAL_FIRST_BATTLE ? TUTORIAL_DUE : TUTORIAL_LOCKED;
    _guides.push_back(readOrKeep(key(TABLE_GUIDE, id), UD_Guide{id, state}));
  }
}

}  // namespace orvo
