#include "battle/Bullet.h"

namespace orvo {

Bullet::Bullet() { setClassType(CLASS_BULLET); }

void Bullet::initActions(const std::string& enter, const std::string& play, const std::string& exit) {
  setEnterInfo(enter);
  setPlayInfo(play);
  setExitInfo(exit);
}

void Bullet::onDestroy() {
  if (!getInvincible()) setState(STATE_DESTROYED);
}

// Scripted phases, homing and followers are built with the weapons; until then a bullet flies
// as an entity node does.
void Bullet::onEnter() { RootNode::onEnter(); }
void Bullet::onUpdate(float dt) { RootNode::onUpdate(dt); }
void Bullet::initParticleFollows(const engine::ValueMap&, const engine::Vec2&) {}
void Bullet::initStreakFollows(const engine::ValueMap&) {}
void Bullet::enterCallback() {}
void Bullet::exitCallback() {}
void Bullet::playCallback() {}
void Bullet::actionOver() {}

}  // namespace orvo
