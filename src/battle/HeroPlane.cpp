#include "battle/HeroPlane.h"

#include <algorithm>

#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

namespace orvo {

using namespace engine;

// A stand-in until the hero plane is built with its equipment: it moves, flies in and out,
// takes hits unless shielded, and keeps its state rules; it wears nothing and has no trail.

HeroPlane::HeroPlane() { setClassType(CLASS_HERO); }
HeroPlane::~HeroPlane() = default;

void HeroPlane::setPosition(float x, float y) { QNPlane::setPosition(x, y); }
void HeroPlane::setVisible(bool visible) { Node::setVisible(visible); }

void HeroPlane::onUpdate(float dt) {
  if (getState() != STATE_ACTIVE) return;
  QNPlane::onUpdate(dt);
  if (_shieldTime > 0) _shieldTime = std::max(0.f, _shieldTime - dt);
}

bool HeroPlane::onInit(int id) { return QNPlane::onInit(id); }

void HeroPlane::beHurt(float damage) {
  if (damage < 0) return RootNode::beHurt(damage);
  if (getHp() < 1 || (damage > 0 && (isSprinting() || isShield()))) return;
  RootNode::beHurt(damage);
}

bool HeroPlane::isActive() const { return isVisible() && getState() != STATE_DESTROYED; }
void HeroPlane::changeNextLaunchers() { QNPlane::changeNextLaunchers(); }
void HeroPlane::startupLauchers() { QNPlane::startupLauchers(); }
void HeroPlane::pauseAllLaunchers() { QNPlane::pauseAllLaunchers(); }
void HeroPlane::resumeAllLaunchers() { QNPlane::resumeAllLaunchers(); }
void HeroPlane::changeMaxAnimation() { QNPlane::changeMaxAnimation(); }
void HeroPlane::changeNormalAnimation() { QNPlane::changeNormalAnimation(); }
bool HeroPlane::canMove(float, float) const { return true; }
void HeroPlane::changeMaxLaunchers() {}
void HeroPlane::changeInitLaunchers() {}

void HeroPlane::setState(int32_t state) {
  QNPlane::setState(state);
  if (state == STATE_ACTIVE) resumeAllLaunchers();
  if (state == STATE_SPRINTING || state == STATE_HELD || state == STATE_FLYING_OUT) pauseAllLaunchers();
  if (state == STATE_DESTROYED) setVisible(false);
}

void HeroPlane::moveTo(const Vec2& delta) {
  const int state = getState();
  if (state == STATE_ACTIVE || state == STATE_HELD || state == STATE_DESTROYED) QNPlane::moveTo(delta);
}

void HeroPlane::enterAction(Action* done) {
  pauseAllLaunchers();
  runAction(act::sequence(
      {act::moveBy(1.0f, {0, 500 - getPosition().y}), act::call([this] { enterCallback(); }), done}));
  SoundManager::getInstance()->playSound(SOUND_HERO_FLIES, false);
  setState(STATE_FLYING_IN);
}

void HeroPlane::enterCallback() { _trail.clear(); }

void HeroPlane::exitAction(Action* done) {
  pauseAllLaunchers();
  const float dy = Director::getInstance().getVisibleSize().height + 500 - getPosition().y;
  runAction(act::sequence({act::moveBy(dy / 2000, {0, dy}), act::call([this] { exitCallback(); }), done}));
  SoundManager::getInstance()->playSound(SOUND_HERO_FLIES, false);
  setState(STATE_FLYING_OUT);
}

void HeroPlane::exitCallback() { setState(STATE_FLOWN_OUT); }

void HeroPlane::sprint(float) {}

void HeroPlane::shield(float t) {
  if (t != -1) _shieldTime = t;
}

void HeroPlane::supply(int n) {
  const float amount = n == 0
                           ? static_cast<float>(static_cast<int64_t>(static_cast<float>(getHpAll()) * 0.1f))
                           : static_cast<float>(n);
  beHurt(-amount);
}

void HeroPlane::equipWingman(int) {}
void HeroPlane::equipMissile(int) {}
void HeroPlane::equipArmor(int, bool) {}

}  // namespace orvo
