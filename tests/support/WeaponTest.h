#pragma once

#include <vector>

#include "battle/Bullet.h"
#include "battle/GameFactory.h"
#include "battle/Launcher.h"
#include "battle/NewEntity.h"
#include "battle/QNPlane.h"
#include "engine/base/Value.h"
#include "support/BattleTest.h"

namespace testsupport {

// The bullets of a side that the battle model lists, oldest first.
inline std::vector<orvo::Bullet*> bullets(int side) {
  auto& model = *dynamic_cast<orvo::GameModel*>(orvo::GameManager::getInstance()->getGameModel());
  std::vector<orvo::Bullet*> found;
  for (orvo::RootNode* node : side == orvo::GROUP_HERO ? model.getHeroBullets() : model.getEnemyBullets())
    found.push_back(static_cast<orvo::Bullet*>(node));
  return found;
}

// Planes and launchers put together by hand in the battle scene, and the bullets they fire.
class WeaponTest : public BattleTest {
 protected:
  // A plane of that side at the point, 200 x 200, active, in the model's layer.
  static orvo::QNPlane* plane(int side, float shootSpeed = 2, const engine::Vec2& at = {540, 600}) {
    auto* plane = orvo::newEntity<orvo::QNPlane>();
    plane->onInit(0);
    plane->setContentSize({200, 200});
    plane->setGroup(side);
    plane->setShootspeed(shootSpeed);
    plane->setAtk(7);
    plane->setPosition(at);
    model().addChild(plane);
    plane->setState(orvo::STATE_ACTIVE);
    return plane;
  }

  // The properties of a launcher object: what every launcher needs, and these.
  static engine::ValueMap launcherObject(const engine::ValueMap& extra = {}) {
    engine::ValueMap object = {{"ActionType", engine::Value(0)},     {"Rotate", engine::Value(0.0)},
                               {"BulletID", engine::Value(0)},       {"ShootSpeedScale", engine::Value(1.0)},
                               {"ShootTime", engine::Value(1.0)},    {"ShootDelay", engine::Value(0.0)},
                               {"ShootBufTime", engine::Value(0.0)}, {"RotateToTarget", engine::Value(false)},
                               {"ShootV", engine::Value(1.0)}};
    for (const auto& [key, value] : extra) object[key] = value;
    return object;
  }

  // A launcher of the object on the plane, in the plane's middle.
  static orvo::Launcher* launcher(orvo::QNPlane* plane, const engine::ValueMap& extra = {}) {
    orvo::Launcher* launcher = orvo::GameFactory::getInstance()->produceLauncher();
    launcher->initLauncher(launcherObject(extra), plane->getShootspeed());
    launcher->setPosition({100, 100});
    plane->equipLauncher(launcher);
    return launcher;
  }
};

}  // namespace testsupport
