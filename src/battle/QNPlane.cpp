#include "battle/QNPlane.h"

#include "battle/Launcher.h"
#include "engine/actions/Actions.h"
#include "engine/effects/SkeletonAnimation.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kDragSeconds = 0.05f;

void playLooping(SkeletonAnimation* skeleton, const char* from, const char* to, float timeScale) {
  if (!skeleton) return;
  skeleton->setMix(from, to, 0.5f);
  skeleton->setAnimation(0, to, true);
  skeleton->setTimeScale(timeScale);
}

}  // namespace

QNPlane::QNPlane() { setClassType(CLASS_PLANE); }
QNPlane::~QNPlane() = default;

void QNPlane::onEnter() {
  RootNode::onEnter();
  changeNormalAnimation();
}

void QNPlane::onUpdate(float dt) {
  if (getState() != STATE_ACTIVE) return;
  RootNode::onUpdate(dt);
  RootNode* target = getTargetRootNode();
  forEachLauncher([target, dt](Launcher* launcher) {
    if (target && target->isActive()) launcher->moveTo(target);
    launcher->onUpdate(dt);
  });
}

bool QNPlane::onInit(int id) {
  _launcherGrade = _launcherIndex = 0;
  _centerPos = {};
  return RootNode::onInit(id);
}

void QNPlane::recycle() {
  if (!getPoolManager()) return;
  _equipBase = nullptr;
  recycleOldLaunchers();
  RootNode::recycle();
}

void QNPlane::setEquipBase(equip_base* block) {
  if (block != _equipBase.get()) _equipBase.reset(block);
}

void QNPlane::pauseAllLaunchers() {
  forEachLauncher([](Launcher* launcher) { launcher->setState(STATE_PAUSED); });
}

void QNPlane::resumeAllLaunchers() {
  forEachLauncher([](Launcher* launcher) { launcher->setState(STATE_ACTIVE); });
}

void QNPlane::changeMaxAnimation() { playLooping(getSpineAnimation(), "none", "shoot", 2); }
void QNPlane::changeNormalAnimation() { playLooping(getSpineAnimation(), "shoot", "none", 1); }

void QNPlane::moveTo(const Vec2& delta) {
  Action* drag = act::moveBy(kDragSeconds, delta);
  drag->setTag(TAG_DRAG_ACTION);
  runAction(drag);
}

Vec2 QNPlane::converToRealPos(const Vec2& point) const {
  return point - _centerPos + Vec2(getContentSize().width / 2, getContentSize().height / 2);
}

void QNPlane::changeSpineScale(float scale) {
  SkeletonAnimation* skeleton = getSpineAnimation();
  if (!skeleton) return;
  skeleton->setScale(scale);
  skeleton->update(0);
  const Size box = skeleton->getSkeletonBounds().size;
  setContentSize({box.width * scale, box.height * scale});
  skeleton->setPosition(
      {getContentSize().width * getAnchorPoint().x, getContentSize().height * getAnchorPoint().y});
}

void QNPlane::equipLauncher(Launcher* launcher) {
  if (!launcher) return;
  _launchers.emplace_back(launcher);
  launcher->setDrawNode(getDrawNode());
  launcher->setOwner(this);
  launcher->setGroup(getGroup());
  launcher->setGameModel(getGameModel());
  launcher->setState(STATE_ACTIVE);
  addChild(launcher, 0);
}

void QNPlane::recycleOldLaunchers() {
  forEachLauncher([](Launcher* launcher) { launcher->recycle(); });
  _launchers.clear();
}

// The launcher sets and the stats are built with the weapons; until then a plane has no
// launchers of its own and keeps the stats it is given.
void QNPlane::changeNextLaunchers() {}
void QNPlane::startupLauchers() {}
void QNPlane::initEquipBase(equip_base* block) { setEquipBase(block); }

}  // namespace orvo
