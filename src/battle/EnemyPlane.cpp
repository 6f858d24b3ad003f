#include "battle/EnemyPlane.h"

#include "engine/math/Numbers.h"

namespace orvo {

using engine::truncateTo;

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

void EnemyPlane::initFC(int64_t fc) {
  const float capacity = static_cast<float>(fc);
  const auto set = [this](float attack, int64_t hp) {
    setAtk(truncateTo<int64_t>(attack));
    setHp(hp);
    setHpAll(hp);
  };
  if (getID() >= kFirstBossId) {
    // In 64 bits: a late boss has more HP than an int holds.
    int64_t hp = 0;
    if (__builtin_mul_overflow(fc, int64_t{50}, &hp)) hp = fc > 0 ? INT64_MAX : INT64_MIN;
    return set(capacity * 0.05f, hp);
  }
  // By size class; a negative id of a negative remainder matches none.
  switch (getID() % 4) {
    case 0:
      return set(capacity * 0.01f, truncateTo<int64_t>(capacity * 0.1f));
    case 1:
      return set(capacity * 0.02f, truncateTo<int64_t>(capacity));
    case 2:
      return set(capacity * 0.03f, truncateTo<int64_t>(capacity * 2));
    case 3:
      return set(capacity * 0.05f, truncateTo<int64_t>(capacity * 4));
    default:
      return;
  }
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
