#include "battle/GameModel.h"

#include "battle/EnemyPlane.h"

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
RootNode* GameModel::findTrackTarget(RootNode*, const Entities&) { return nullptr; }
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

}  // namespace orvo
