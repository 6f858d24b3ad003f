#include "battle/Formation.h"

#include <algorithm>
#include <cmath>

#include "battle/DefinitionMap.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameScene.h"
#include "battle/SessionGameModel.h"
#include "engine/math/GeometryText.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

// The strength of a wave's enemies grows by a tenth with each group, up to 1.5 times.
constexpr float kFirstScale = 0.7f;
constexpr float kScalePerGroup = 0.1f;
constexpr float kLargestScale = 1.5f;
// Each tier of the enemy maps holds one enemy of each size class.
constexpr int kSizeClasses = 4;

}  // namespace

Formation::Formation() { setClassType(CLASS_FORMATION); }

void Formation::renew() {
  _f = {};
  setState(STATE_RESET);
}

bool Formation::initFormation(const ValueMap& properties, int tier, const TmxMap* map) {
  if (const char* missing = DefinitionMap::missingKey(
          properties, {"EnterInfo", "PlayInfo", "ExitInfo", "FormCount", "EnterInterval", "FormSpace",
                       "EnemyID", "EmitDelay", "x", "y"})) {
    DefinitionMap::reportMissingKey(map, "a wave of \"" + valueAt(properties, "name").asString() + "\"",
                                    missing);
    return false;
  }
  const auto read = [&properties](const char* key) -> const Value& { return valueAt(properties, key); };
  // Into the texts this wave already has, whose room a kept wave keeps.
  setEnterInfo(read("EnterInfo").asStringRef());
  setPlayInfo(read("PlayInfo").asStringRef());
  setExitInfo(read("ExitInfo").asStringRef());
  _f.formCount = read("FormCount").asInt();
  _f.enterInterval = read("EnterInterval").asFloat();
  _f.formSpace = sizeFromString(read("FormSpace").asStringRef());
  const int id = read("EnemyID").asInt();
  _f.enemyId = id >= EnemyPlane::kFirstBossId
                   ? EnemyPlane::kFirstBossId + tier
                   : id + kSizeClasses * std::min(tier, FormationManager::kLastEnemyTier);
  _f.emitDelay = read("EmitDelay").asFloat();
  setPosition(SceneManager::getInstance()->fitVec2XY(read("x").asFloat(), read("y").asFloat()));
  return true;
}

void Formation::onStart() {
  setState(STATE_WAITING);
  // The first enemy goes out in the first step of the sending.
  _f.intervalTimer = _f.enterInterval;
  _f.formIndex = 0;
}

Vec2 Formation::placeOf(int index) const {
  const auto i = static_cast<float>(index);
  return getPosition() + Vec2(_f.formSpace.width * i, _f.formSpace.height * i);
}

void Formation::onUpdate(float dt) {
  switch (getState()) {
    case STATE_WAITING:
      _f.delayTimer += dt;
      if (_f.delayTimer >= _f.emitDelay) setState(STATE_ACTIVE);
      return;
    case STATE_ACTIVE:
      if (_f.enterInterval == 0) {
        for (; _f.formIndex < _f.formCount; ++_f.formIndex) createEnemy(placeOf(_f.formIndex));
        return setState(STATE_COMPLETE);
      }
      _f.intervalTimer += dt;
      if (_f.intervalTimer < _f.enterInterval) return;
      _f.intervalTimer -= _f.enterInterval;
      // Complete one interval after the last enemy.
      return emitLogic();
    default:
      return;
  }
}

void Formation::emitLogic() {
  if (_f.formIndex >= _f.formCount) return setState(STATE_COMPLETE);
  createEnemy(placeOf(_f.formIndex));
  ++_f.formIndex;
}

void Formation::onEmit() { createEnemy(placeOf(_f.formIndex)); }

void Formation::createEnemy(const Vec2& point) {
  GameModel* model = sessionGameModel();
  if (!model) return;
  const float scale =
      std::min(kLargestScale, std::fmaf(kScalePerGroup, static_cast<float>(_f.index), kFirstScale));
  EnemyPlane* enemy = GameFactory::getInstance()->produceEnemyByID(_f.enemyId, true, scale);
  if (!enemy) return;
  enemy->setPosition(point);
  enemy->setGroup(GROUP_ENEMY);
  enemy->setDrawNode(model->getDrawNode());
  enemy->initActions(getEnterInfo(), getPlayInfo(), getExitInfo());
  // Counted here, where the battle sends it: an enemy built to be shown elsewhere is not.
  GameManager::getInstance()->recordEmitEnemy(1);
  model->addRootNode(enemy);
  if (_f.enemyId < EnemyPlane::kFirstBossId) return;
  if (auto* scene = dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()))
    scene->initBossInfo(enemy);
}

}  // namespace orvo
