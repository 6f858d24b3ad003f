#include "battle/EnemyPlane.h"

namespace orvo {

EnemyPlane::EnemyPlane() { setClassType(CLASS_ENEMY); }
EnemyPlane::~EnemyPlane() = default;

bool EnemyPlane::onInit(int id) {
  QNPlane::onInit(id);
  _changeScheduled = false;
  _pendingAction = nullptr;
  _autoChangeLauncherDelay = 0;
  return true;
}

void EnemyPlane::recycle() {
  _isBoss = false;
  _autoChangeLauncherDelay = 0;
  _pendingAction = nullptr;
  QNPlane::recycle();
}

void EnemyPlane::initActions(const std::string& enter, const std::string& play, const std::string& exit) {
  setEnterInfo(enter);
  setPlayInfo(play);
  setExitInfo(exit);
}

void EnemyPlane::delayCallback() {
  if (!_pendingAction) return;
  runAction(_pendingAction.get());
  _pendingAction = nullptr;
}

// Flights, launcher changes, damage and the boss's phases are built with the enemies; until then
// an enemy behaves as a plane.
void EnemyPlane::onEnter() { QNPlane::onEnter(); }
void EnemyPlane::onUpdate(float dt) { QNPlane::onUpdate(dt); }
void EnemyPlane::beHurt(float damage) { RootNode::beHurt(damage); }
void EnemyPlane::startupLauchers() { QNPlane::startupLauchers(); }
void EnemyPlane::changeNormalAnimation() { QNPlane::changeNormalAnimation(); }
void EnemyPlane::enterCallback() {}
void EnemyPlane::exitCallback() {}
void EnemyPlane::playCallback() {}
void EnemyPlane::actionOver() { setState(STATE_FINISHED); }
void EnemyPlane::changeNextLaunchers(bool) {}
void EnemyPlane::EndListener(engine::TrackEntry&) {}
bool EnemyPlane::needChange() const { return false; }
void EnemyPlane::changeTow(const CompleteCallback& callback) {
  if (callback) callback(10, 0);
}

}  // namespace orvo
