#pragma once

#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "battle/Prop.h"
#include "core/data/GameManager.h"
#include "framework/SceneManager.h"
#include "host/GameHost.h"

namespace testsupport {

// A campaign battle frozen in a busy moment, its crowd made by the factory as waves, launchers
// and kills make it: eight waves of five enemies, each wave of one kind, in rows; 200 of the
// hero's shots of one kind and 100 enemy shots of three, over the whole screen; 40 coins and 10
// power-ups dropped. Opens the battle on a game just launched and answers it once the crowd has
// settled into its layers, or null when the battle did not start.
inline orvo::GameScene* openBusyBattle(host::GameHost& game) {
  using namespace orvo;
  constexpr int kShots = 200, kEnemyShots = 100, kEnemies = 40, kCoins = 40, kPowerUps = 10;
  constexpr int kWarmUpFrames = 600;
  const auto battle = [] { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getRunningScene()); };
  game.openBattleWhenLoaded({MODE_CAMPAIGN, 0});
  for (int i = 0; i < kWarmUpFrames && !(battle() && battle()->getGameState() == GAME_PLAYING); ++i)
    game.step();
  if (!battle() || battle()->getGameState() != GAME_PLAYING) return nullptr;
  FormationManager::getInstance()->onPause();
  GameModel& model = *battle()->get_GameModel();
  GameFactory* factory = GameFactory::getInstance();
  for (int i = 0; i < kEnemies; ++i) {
    EnemyPlane* enemy = factory->produceEnemyByID(i / 5, false, 1.0f);
    enemy->setPosition({140 + static_cast<float>(i % 5) * 200, 900 + static_cast<float>(i / 5) * 180});
    enemy->setGroup(GROUP_ENEMY);
    enemy->setState(STATE_ACTIVE);
    model.addRootNode(enemy);
  }
  const auto shoot = [&](int id, ENTITY_GROUP side, int i) {
    Bullet* shot = factory->produceBulletByID(id, side);
    shot->setGroup(side);
    shot->setPosition({static_cast<float>(40 + i * 37 % 1000), static_cast<float>(300 + i * 53 % 1500)});
    shot->setState(STATE_ACTIVE);
    model.addRootNode(shot);
  };
  for (int i = 0; i < kShots; ++i) shoot(0, GROUP_HERO, i);
  for (int i = 0; i < kEnemyShots; ++i) shoot(i % 3, GROUP_ENEMY, i);
  for (int i = 0; i < kCoins + kPowerUps; ++i) {
    Prop* prop = factory->producePropByID(i < kCoins ? 3 : 7 + i % 4);
    prop->initPropInfo({static_cast<float>(100 + i * 97 % 880), static_cast<float>(500 + i * 71 % 1200)});
    model.addRootNode(prop);
  }
  game.step();
  return battle();
}

}  // namespace testsupport
