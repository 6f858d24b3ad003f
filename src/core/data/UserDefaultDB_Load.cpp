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
  const std::string text = store().getString(storeKey);
  return text.empty() ? fallback : parse(text, fallback);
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
  loadTable(_loadIndex);
  saveUD(_loadIndex, ALL, ALL);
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
  const Value& text = i == ALL ? texts : texts[i];
  return text.getType() == Value::Type::STRING ? text.asString() : builtIn;
}

void UserDefaultDB::loadUser(int table) {
  _user.init(store().getString(key(table), defaultText(table, ALL, "0|0|0|150|0|0|0|0|0")));
}

void UserDefaultDB::loadEquips(int type) {
  for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) {
    const std::string fallback = defaultText(type, i, type == EQUIP_PLANE && i == 0 ? "1" : "0");
    _equips[type].push_back(parse<UD_Equip>(store().getString(key(type, i), fallback)));
  }
}

void UserDefaultDB::loadCommonLevels(int) {
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    const UD_Level level = read(key(TABLE_COMMON_LEVEL, i), UD_Level{i == 0 ? LEVEL_OPEN : LEVEL_LOCKED});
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
      _materials[type].push_back(read(key(TABLE_MATERIAL, type, id), UD_Material{type, id}));
    }
  }
}

void UserDefaultDB::loadShopMaterials(int) {
  if (!_shopMaterials.empty()) return;  // the daily check has just drawn today's stock
  for (int i = 0; i < SUPPLY_OFFER_COUNT; ++i) {
    const std::string text = store().getString(key(TABLE_SHOP_MATERIAL, i));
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
    task.id = pack.id;
    task.target = pack.target;
    task.awards = parseAwards(GameData::getInstance()->getTaskAwardInfo(i));
    _tasks.push_back(task);
  }
}

void UserDefaultDB::loadGuides(int) {
  for (int id = 0; id < TUTORIAL_COUNT; ++id) {
    const int state = id == TUTORIAL_FIRST_BATTLE ? TUTORIAL_DUE : TUTORIAL_LOCKED;
    _guides.push_back(readOrKeep(key(TABLE_GUIDE, id), UD_Guide{id, state}));
  }
}

}  // namespace orvo
