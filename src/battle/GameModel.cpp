#include "battle/GameModel.h"

#include "battle/EnemyPlane.h"
#include "engine/base/Random.h"

namespace orvo {

GameModel::GameModel() = default;
GameModel::~GameModel() = default;

void GameModel::onEnter() { Layer::onEnter(); }
void GameModel::onExit() { Layer::onExit(); }
void GameModel::pause() { Layer::pause(); }
void GameModel::resume() { Layer::resume(); }

EnemyPlane* GameModel::getBoss() const { return static_cast<EnemyPlane*>(_boss.get()); }
void GameModel::setBoss(EnemyPlane* boss) { _boss = boss; }

// The battle's step and flow are built with the battle model; until then a model has no hero,
// and each of these does nothing.
bool GameModel::onInit(int) { return true; }
int GameModel::getPlaneHPRate() const { return 100; }
void GameModel::onUpdate(float) {}
void GameModel::gotoSuc() {}
void GameModel::gotoRevive() {}
void GameModel::gotoFail() {}
void GameModel::startGame() {}
void GameModel::addDestoryEff(RootNode*, const engine::PhysicsContact&) {}
void GameModel::addBombParticle(int, const engine::Vec2&) {}
void GameModel::powerUpPlane() {}
void GameModel::S_powerUpPlane(float) {}
void GameModel::initBossInfo(EnemyPlane*) {}
void GameModel::addWarningEff() {}
void GameModel::initBossInfoFinish() {}
void GameModel::addPropPickupEffect(Prop*) {}
void GameModel::HeroPlaneDestoryEff() {}
void GameModel::dropChangeProps(const engine::Vec2&) {}

// Registration and the target search, which the weapons use.
void GameModel::addRootNode(RootNode* node) {
  if (!node || node->getParent()) return;
  node->setGameModel(this);
  node->setDrawNode(_drawNode);
  int z = 2;
  switch (node->getClassType()) {
    case CLASS_BULLET:
      z = node->getGroup() == GROUP_HERO ? 5 : 4;
      if (node->getGroup() == GROUP_HERO) _heroBullets.push_back(node);
      if (node->getGroup() == GROUP_ENEMY) _enemyBullets.push_back(node);
      break;
    case CLASS_LASER:
      z = 5;
      _lasers.push_back(node);
      break;
    case CLASS_ENEMY:
      z = 3;
      _enemies.push_back(node);
      break;
    case CLASS_PROP:
      z = 6;
      _props.push_back(node);
      break;
    default:
      break;
  }
  addChild(node, z);
}

RootNode* GameModel::findTrackTarget(RootNode* tracker, const Entities& candidates) {
  for (RootNode* candidate : candidates) {
    if (candidate->isActive() && candidate->inScanning(tracker)) return candidate;
  }
  return nullptr;
}

RootNode* GameModel::findTrackTarget(RootNode* tracker, bool random) {
  if (!tracker || tracker->getGroup() != GROUP_HERO) return nullptr;
  return random ? findTrackTargetRandom(tracker, _enemies) : findTrackTarget(tracker, _enemies);
}

RootNode* GameModel::findTrackTargetRandom(RootNode* tracker, const Entities& candidates) {
  Entities left = candidates;
  while (!left.empty()) {
    const int pick = engine::Random::getInstance().range(0, static_cast<int>(left.size()) - 1);
    if (left[pick]->isActive() && left[pick]->inScanning(tracker)) return left[pick];
    left.erase(left.begin() + pick);
  }
  return nullptr;
}

}  // namespace orvo
