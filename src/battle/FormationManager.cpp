#include "battle/FormationManager.h"

#include "battle/Formation.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kLevelsPerPlanet = 10;

// Groups per battle and the group number of the boss, by mode.
struct GroupPlan {
  int count, bossIndex;
};

GroupPlan groupPlan(int mode, int level) {
  switch (mode) {
    case MODE_CAMPAIGN:
      // The tenth level of a planet ends with its boss; the others have none.
      return (level + 1) % kLevelsPerPlanet == 0 ? GroupPlan{11, 10} : GroupPlan{10, 10};
    case MODE_TUTORIAL:
      return {7, 6};
    default:
      return {8, 7};
  }
}

}  // namespace

// Made once: a group is drawn in a battle step.
const std::string& FormationManager::groupName(bool boss, int kind) {
  static const std::vector<std::string> groups = formatEach("formGroup%d", kGroupKinds);
  static const std::vector<std::string> bossGroups = formatEach("BossFormGroup%d", kBossGroupKinds);
  return (boss ? bossGroups : groups)[static_cast<size_t>(kind)];
}

std::pair<int, int> FormationManager::tierRange(int mode, int level) {
  // The planet, planets 7 to 9 taking the rows of 0 to 2 again.
  if (mode == MODE_CAMPAIGN || mode == MODE_TUTORIAL) {
    const int tier = level / kLevelsPerPlanet % kEnemyTiers;
    return {tier, tier};
  }
  // Anything up to the planet of the furthest campaign level open.
  return {0, UserDefaultDB::getInstance()->getCurCommonLevel() / kLevelsPerPlanet};
}

bool FormationManager::reachesBoss(int mode, int level) {
  const GroupPlan plan = groupPlan(mode, level);
  return plan.bossIndex < plan.count;
}

FormationManager::FormationManager() = default;

FormationManager::~FormationManager() { releaseWaves(); }

void FormationManager::reset() {
  _groupCounter = 0;
  _state = FORMATIONS_IDLE;
  _groupCount = _bossIndex = kDefaultGroups;
  _tier = 0;
  _waveMap = nullptr;
  releaseWaves();
}

void FormationManager::resetFormationInfo() {
  _groupCounter = 0;
  releaseWaves();
  _waveMap = nullptr;
}

void FormationManager::onLoadGameFomations(int, int) {
  if (!_waveMap) {
    _waveMap = GameData::onLoadTmx(kWaveMapName, kWaveMapFormat);
    // A battle without its wave map has only empty groups: it is won once they are through.
    if (!_waveMap)
      logAssetError(format(kWaveMapFormat, kWaveMapName), "file not found; every wave group is empty");
  }
  _state = FORMATIONS_LOADED;
}

void FormationManager::startEmitFormation() {
  _groupCounter = 0;
  _state = FORMATIONS_STARTING;
  const GameManager* session = GameManager::getInstance();
  const GroupPlan plan = groupPlan(session->getGameMode(), session->getLevel());
  _groupCount = plan.count;
  _bossIndex = plan.bossIndex;
  emitNextFormation();
}

int FormationManager::drawTier() const {
  const GameManager* session = GameManager::getInstance();
  const int mode = session->getGameMode();
  const auto [first, last] = tierRange(mode, session->getLevel());
  if (mode == MODE_CAMPAIGN || mode == MODE_TUTORIAL) return first;
  // Drawn anew for each group.
  return Random::getInstance().range(first, last);
}

void FormationManager::emitNextFormation() {
  _state = FORMATIONS_RUNNING;
  Random& random = Random::getInstance();
  const bool boss = _groupCounter == _bossIndex;
  const std::string& name = groupName(boss, random.range(0, (boss ? kBossGroupKinds : kGroupKinds) - 1));
  const int tier = _tier = drawTier();
  const TmxObjectGroup* group = _waveMap ? _waveMap->getObjectGroup(name) : nullptr;
  // A group that the map lacks has no waves: the battle asks for the next at once.
  if (!group) return;
  for (const Value& object : group->objects) {
    RefPtr<Formation> wave = takeWave();
    if (!wave) continue;
    wave->setIndex(_groupCounter);
    if (!wave->initFormation(object.asValueMap(), tier, _waveMap.get())) {
      keepWave(std::move(wave));
      continue;
    }
    _waves.push_back(wave);
    wave->onStart();
  }
}

RefPtr<Formation> FormationManager::takeWave() {
  if (_spareWaves.empty()) return engine::create<Formation>();
  RefPtr<Formation> wave = std::move(_spareWaves.back());
  _spareWaves.pop_back();
  wave->renew();
  return wave;
}

void FormationManager::keepWave(RefPtr<Formation>&& wave) {
  // One that something else still holds is let go, as a wave done with always was.
  if (wave && wave->getReferenceCount() == 1) _spareWaves.push_back(std::move(wave));
  wave = nullptr;
}

bool FormationManager::loadNextFormationGroup() {
  if (_state == FORMATIONS_BETWEEN_GROUPS) return false;
  _state = FORMATIONS_BETWEEN_GROUPS;
  ++_groupCounter;
  if (_groupCounter >= _groupCount) return false;
  emitNextFormation();
  return true;
}

void FormationManager::onUpdate(float dt) {
  if (_state != FORMATIONS_RUNNING) return;
  // A wave may announce a boss, which pauses the waves: the others still make this step.
  for (size_t i = 0; i < _waves.size();) {
    if (_waves[i]->isComplete()) {
      keepWave(std::move(_waves[i]));
      _waves.erase(_waves.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const RefPtr<Formation> wave = _waves[i];
    wave->onUpdate(dt);
    ++i;
  }
}

void FormationManager::releaseWaves() {
  for (RefPtr<Formation>& wave : _waves) {
    wave->onRelease();
    keepWave(std::move(wave));
  }
  _waves.clear();
}

}  // namespace orvo
