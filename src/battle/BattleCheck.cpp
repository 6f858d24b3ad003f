/*
 * Walks from the hero's gear and the waves to the definition maps they name, from those maps'
 * launchers to bullet and laser maps, and from maps to physics bodies. One BattleCheck object
 * lives for one isPlayable() call and carries the verdict and the set of map names already
 * visited. Faults go through fail(), which clears the verdict and lets the walk go on, so one run
 * can log several.
 */
#include "battle/BattleCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "battle/DefinitionMap.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GuideGameModel.h"
#include "battle/PhysicsShapeCache.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/files/TmxMap.h"
#include "engine/math/GeometryText.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kBodiesFile = "txt/physicsBodys.plist";
// No stat, speed, time or place of the pack comes near this: beyond it a number is a fault that
// would decide the battle (a shot that kills everything, a bullet that never leaves).
constexpr double kLargestNumber = 1e6;
constexpr int kMostEnemiesPerWave = 100;
// Seconds: a wave that waits longer, or spaces its enemies wider, holds the battle still.
constexpr double kLongestWait = 600;
// Tiers past the last boss map are reported for the first of them; the rest need no look.
constexpr int kMostTiersLooked = 16;
constexpr int kSizeClasses = 4;

// checkWave() wants all of these present before it reads any value.
const char* const kWaveKeys[] = {"EnterInfo", "PlayInfo", "ExitInfo",  "FormCount", "EnterInterval",
                                 "FormSpace", "EnemyID",  "EmitDelay", "x",         "y"};

// The number a value holds, as a text too; nothing for a text that is no number as a whole.
std::optional<double> numberIn(const Value& value) {
  // The text "12" gives 12 and "12px" gives nothing, since strtod must reach the end of the text.
  switch (value.getType()) {
    case Value::Type::INTEGER:
    case Value::Type::DOUBLE:
      return value.asDouble();
    case Value::Type::STRING: {
      const std::string& text = value.asStringRef();
      // On an empty text strtod would stop at once, which is also the text's end, and the check
      // below would take that for the number 0.
      if (text.empty()) return std::nullopt;
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      if (*end != '\0') return std::nullopt;
      return number;
    }
    default:
      return std::nullopt;
  }
}

std::string shown(double number) { return format("%g", number); }

// Both ends count as inside. A NaN fails the comparisons and so is out of range.
bool within(double number, double low, double high) { return number >= low && number <= high; }

// "enemyBullet(7)" gives "enemyBullet"; a name without a bracket comes back whole, as find() then
// gives npos.
std::string familyOf(const std::string& name) { return name.substr(0, name.find('(')); }

}  // namespace

bool BattleCheck::isPlayable(int mode, int level, int plane) {
  // Until the start-up load has read the pack there is nothing to judge it by: no file is blamed.
  if (!GameData::getInstance()->onLoadFinish()) return true;
  BattleCheck check;
  // Reported once here; checkScript() then skips its path lookups, which would otherwise blame
  // script after script for the same empty file.
  if (GameData::getInstance()->getPathCount() == 0) check.fail(GameData::kPathsFile, "no flight paths");
  check.checkHero(mode, plane);
  check.checkWaves(mode, level);
  for (const char* prop : {"prop(0)", "prop(1)"}) check.needBody(prop, "the pickups");
  return check._playable;
}

void BattleCheck::checkHero(int mode, int plane) {
  // -1 stands for an empty slot and asks for no map. These starting values are the tutorial's;
  // other modes overwrite all three from the saved equipment.
  int wingman = GuideGameModel::kWingman, armor = -1, missile = GuideGameModel::kMissile;
  if (mode == MODE_TUTORIAL) {
    plane = GuideGameModel::kPlane;
  } else {
    const UD_Equip& saved = UserDefaultDB::getInstance()->getPlane(plane);
    wingman = saved.wingman;
    armor = saved.armor;
    missile = saved.missile;
  }
  needMap(format("plane(%d)", plane), Side::Hero);
  if (wingman != -1) {
    needMap(format("wingman(%d)_left", wingman), Side::Hero);
    needMap(format("wingman(%d)_right", wingman), Side::Hero);
  }
  if (armor != -1) needMap(format("armor(%d)", armor), Side::Hero);
  if (missile != -1) needMap(format("missile(%d)", missile), Side::Hero);
}

void BattleCheck::checkWaves(int mode, int level) {
  // The tutorial's own level replaces the caller's, so the boss question and the tier range are
  // answered for that level.
  if (mode == MODE_TUTORIAL) level = GuideGameModel::kLevel;
  const TmxMap* map = GameData::onLoadTmx(FormationManager::kWaveMapName, FormationManager::kWaveMapFormat);
  if (!map) return fail(FormationManager::kWaveMapFile, "missing or unreadable: the battle has no waves");
  for (const bool boss : {false, true}) {
    // Boss groups are skipped where this mode and level do not reach the boss, so a fault in them
    // does not block the battle.
    if (boss && !FormationManager::reachesBoss(mode, level)) continue;
    const int kinds = boss ? FormationManager::kBossGroupKinds : FormationManager::kGroupKinds;
    for (int kind = 0; kind < kinds; ++kind) {
      const std::string& name = FormationManager::groupName(boss, kind);
      const TmxObjectGroup* group = map->getObjectGroup(name);
      if (!group || group->objects.empty()) {
        fail(map->getFileName(), "no waves in the object group \"" + name + "\"");
        // The other groups are still looked at, so that their faults are logged in the same run.
        continue;
      }
      for (size_t i = 0; i < group->objects.size(); ++i) {
        // Waves are numbered from 0 in the group's object order, so "wave 2" in the log is the
        // third object.
        checkWave(*map, format("wave %zu of \"%s\"", i, name.c_str()), group->objects[i].asValueMap(), mode,
                  level);
      }
    }
  }
}

void BattleCheck::checkWave(const TmxMap& map, const std::string& what, const ValueMap& wave, int mode,
                            int level) {
  const std::string& file = map.getFileName();
  // Missing keys are all reported before the wave is given up; the reads further down rely on
  // every key being there.
  bool whole = true;
  for (const char* key : kWaveKeys) {
    if (wave.count(key)) continue;
    fail(file, what + " has no \"" + key + "\"");
    whole = false;
  }
  if (!whole) return;
  // Reads one key and checks it with both limits included: a "FormCount" of 100 passes and 101 is
  // logged. The remaining keys are checked even after a fault.
  const auto number = [&](const char* key, double low, double high) {
    const double value = valueAt(wave, key).asDouble();
    if (!within(value, low, high))
      fail(file,
           what + ": \"" + key + "\" is " + shown(value) + ", not from " + shown(low) + " to " + shown(high));
  };
  number("FormCount", 1, kMostEnemiesPerWave);
  number("EnterInterval", 0, kLongestWait);
  number("EmitDelay", 0, kLongestWait);
  number("x", -kLargestNumber, kLargestNumber);
  number("y", -kLargestNumber, kLargestNumber);
  const Size space = sizeFromString(valueAt(wave, "FormSpace").asString());
  if (!within(space.width, -kLargestNumber, kLargestNumber) ||
      !within(space.height, -kLargestNumber, kLargestNumber))
    fail(file, what + ": \"FormSpace\" is no size within " + shown(kLargestNumber));
  for (const char* key : {"EnterInfo", "PlayInfo", "ExitInfo"})
    checkScript(what, key, valueAt(wave, key).asString());

  const int id = valueAt(wave, "EnemyID").asInt();
  // 0 to 3 pick a size class, and kFirstBossId or more a boss. An id outside both has no map name
  // to look for, so the wave's check ends here.
  if (id < 0 || (id >= kSizeClasses && id < EnemyPlane::kFirstBossId)) {
    return fail(file, what + ": \"EnemyID\" " + std::to_string(id) + " is no size class (0 to " +
                          std::to_string(kSizeClasses - 1) + ") nor a boss (" +
                          std::to_string(EnemyPlane::kFirstBossId) + " or more)");
  }
  const auto [first, last] = FormationManager::tierRange(mode, level);
  // Both ends are included: a range of 0 to 100 is looked at from tier 0 to tier 16. A negative
  // first tier starts at 0.
  for (int tier = std::max(first, 0); tier <= std::min(last, first + kMostTiersLooked); ++tier) {
    if (id >= EnemyPlane::kFirstBossId) {
      // A boss wave's id does not choose the map; the tier does.
      needMap(format("boss(%d)", tier), Side::Enemy);
      continue;
    }
    // Each tier has kSizeClasses enemy maps in a row: size class 1 in tier 2 asks for enemy(9), as
    // long as kLastEnemyTier is 2 or more. Tiers past kLastEnemyTier use that tier's maps again.
    needMap(format("enemy(%d)", id + kSizeClasses * std::min(tier, FormationManager::kLastEnemyTier)),
            Side::Enemy);
  }
}

void BattleCheck::checkScript(const std::string& what, const std::string& key, const std::string& script) {
  // An empty script does nothing, and an exit script of "0" ends the enemy.
  if (script.empty() || script == "0") return;
  std::vector<std::string> fields;
  GameFactory::split(script, "*", fields);
  // The fields are delay, path number and duration, so "0.5*12*3" waits 0.5 s and flies path 12
  // for 3 s. A short script reads its absent fields as empty text instead of running past the
  // vector.
  const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  const float delay = leadingFloat(field(0)), duration = leadingFloat(field(2));
  if (!within(delay, 0, kLongestWait) || !within(duration, 0, kLongestWait)) {
    fail(FormationManager::kWaveMapFile, what + ": \"" + key + "\" \"" + script +
                                             "\" waits or flies beyond " + shown(kLongestWait) +
                                             " s or no number of seconds");
  }
  const int path = leadingInt(field(1));
  // Path -1 asks for no lookup.
  if (path == -1 || GameData::getInstance()->getPathCount() == 0) return;
  if (!GameData::getInstance()->getPath(path))
    fail(GameData::kPathsFile,
         format("no \"path%d\", which %s flies in \"%s\"", path, what.c_str(), key.c_str()));
}

void BattleCheck::needMap(const std::string& name, Side side) {
  // The name goes in before the map is looked at, so a map that many waves or launchers ask for is
  // examined, and its faults logged, a single time per check.
  if (!_maps.insert(name).second) return;
  const std::string file = GameData::mapFile(name);
  const TmxMap* map = GameData::getInstance()->getData(name);
  if (!map) return fail(file, "missing or unreadable");
  const TmxObjectGroup* obj = map->getObjectGroup("Obj");
  if (!obj) return fail(file, "no object group \"Obj\"");
  checkNumbers(file, "the \"Obj\" group", obj->properties);
  for (const Value& object : obj->objects)
    checkNumbers(file, "the object \"" + object["name"].asString() + "\"", object.asValueMap());

  const std::string family = familyOf(name);
  const ValueMap& centre = DefinitionMap::object(map, "center");
  // An enemy's centre may be left out (it reads as 0); these are not made without theirs.
  const bool needsCentre = family == "plane" || family == "wingman" || family == "missile" ||
                           family == "bullet" || family == "enemyBullet";
  if (needsCentre && (!centre.count("x") || !centre.count("y")))
    fail(file, "the object \"center\" lacks \"x\" or \"y\"");
  const std::string& bodyName = DefinitionMap::property(map, "BodyName").asStringRef();
  if (family == "plane") {
    // Written as a negated comparison so that a NaN fails as well as 0 and negative values.
    if (!(DefinitionMap::property(map, "Hp").asDouble() > 0)) fail(file, "\"Hp\" is not above 0");
    if (bodyName.empty()) fail(file, "no \"BodyName\": the plane could not be hit");
  }
  // Enemies, bosses and enemy bullets look up a body under the map's own name, such as "enemy(9)".
  // The families below name theirs in "BodyName", which a bullet or laser may leave empty.
  if (family == "enemy" || family == "boss" || family == "enemyBullet") needBody(name, file);
  if ((family == "plane" || family == "bullet" || family == "laser") && !bodyName.empty())
    needBody(bodyName, file);
  // Bullets and lasers are not among these families, so the recursion between needMap() and
  // checkLaunchers() ends at the projectile's map.
  if (family == "plane" || family == "wingman" || family == "missile" || family == "enemy" ||
      family == "boss")
    checkLaunchers(*map, file, side);
}

void BattleCheck::checkNumbers(const std::string& file, const std::string& what, const ValueMap& values) {
  for (const auto& [key, value] : values) {
    const std::optional<double> number = numberIn(value);
    // Text that is no number passes. A text of "nan" or "inf" does not, as strtod reads both as
    // numbers and within() refuses them.
    if (number && !within(*number, -kLargestNumber, kLargestNumber))
      fail(file, what + ": \"" + key + "\" is " + shown(*number) + ", beyond " + shown(kLargestNumber));
  }
}

void BattleCheck::checkLaunchers(const TmxMap& map, const std::string& file, Side side) {
  constexpr int kBullets = 0, kLaser = 1;
  for (const Value& object : DefinitionMap::launchers(&map)) {
    const ValueMap& launcher = object.asValueMap();
    checkNumbers(file, "the launcher \"" + valueAt(launcher, "name").asString() + "\"", launcher);
    if (!launcher.count("BulletID")) continue;  // left out when the battle builds it
    const int id = valueAt(launcher, "BulletID").asInt();
    const int type = valueAt(launcher, "Type").asInt();
    // Lasers share one name on both sides, while bullets are split into bullet() and
    // enemyBullet(). A type other than these two asks for no map.
    if (type == kLaser) needMap(format("laser(%d)", id), side);
    if (type == kBullets) needMap(format(side == Side::Hero ? "bullet(%d)" : "enemyBullet(%d)", id), side);
  }
}

void BattleCheck::needBody(const std::string& name, const std::string& forWhat) {
  const PhysicsShapeCache& cache = *PhysicsShapeCache::getInstance();
  // Without any bodies the file as a whole is blamed, not the one name.
  if (cache.isEmpty()) return fail(kBodiesFile, "no bodies");
  if (!cache.getBodyDef(name)) fail(kBodiesFile, "no body \"" + name + "\" for " + forWhat);
}

void BattleCheck::fail(const std::string& file, const std::string& problem) {
  // Nothing sets this back to true, so a single fault anywhere in the walk decides the verdict.
  _playable = false;
  DefinitionMap::reportFile(file, problem);
}

}  // namespace orvo
