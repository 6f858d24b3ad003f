#include "battle/QNPlane.h"

#include "battle/DefinitionMap.h"
#include "battle/GameFactory.h"
#include "battle/Launcher.h"
#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/math/Numbers.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kDragSeconds = 0.05f;
// Launchers a plane has room for from the start: more than any set of the pack holds, so that a
// pooled plane worn by kind after kind does not grow its list.
constexpr size_t kLauncherRoom = 8;

void playLooping(SkeletonAnimation* skeleton, const char* from, const char* to, float timeScale) {
  if (!skeleton) return;
  skeleton->setMix(from, to, 0.5f);
  skeleton->setAnimation(0, to, true);
  skeleton->setTimeScale(timeScale);
}

}  // namespace

QNPlane::QNPlane() {
  setClassType(CLASS_PLANE);
  _launchers.reserve(kLauncherRoom);
}

// The launchers go with the children; those still out of their pool go back to it.
QNPlane::~QNPlane() { recycleOldLaunchers(); }

void QNPlane::onEnter() {
  RootNode::onEnter();
  changeNormalAnimation();
}

void QNPlane::onExit() {
  // Otherwise each would go back from its own exit, still a child of this plane, and the next
  // plane to take it could not hold it.
  recycleOldLaunchers();
  RootNode::onExit();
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

void QNPlane::equipLaunchers(int grade, int index) {
  recycleOldLaunchers();
  const engine::TmxMap* map = getTmxdata();
  if (!map) return;
  const ValueVector& launchers = DefinitionMap::launchers(map);
  // Room for all of the map's launchers: changing from set to set never grows the list.
  _launchers.reserve(launchers.size());
  const std::string setName = format("%d_%d", grade, index);
  for (const Value& object : launchers) {
    const ValueMap& properties = object.asValueMap();
    const auto name = properties.find("name");
    if (name != properties.end() && name->second.asString() == setName) equipLaunchers(properties);
  }
}

void QNPlane::equipLaunchers(const ValueMap& object) {
  // Named for messages only; one text serves every launcher, so that equipping allocates nothing.
  static std::string what;
  what.assign("the launcher \"").append(valueAt(object, "name").asStringRef()).append("\"");
  const std::optional<Vec2> at = DefinitionMap::requiredPoint(getTmxdata(), object, what);
  if (!at || !Launcher::hasNeededKeys(getTmxdata(), object, what)) return;
  if (!(getShootspeed() > 0) && valueAt(object, "Type").asInt() == 0)
    DefinitionMap::report(getTmxdata(), what + ": the plane's shoot speed is not above 0, so it never fires");
  Launcher* launcher = GameFactory::getInstance()->produceLauncher();
  if (!launcher) return;
  launcher->initLauncher(object, getShootspeed());
  launcher->setPosition(converToRealPos(*at));
  equipLauncher(launcher);
}

void QNPlane::recycleOldLaunchers() {
  forEachLauncher([](Launcher* launcher) { launcher->recycle(); });
  _launchers.clear();
}

void QNPlane::startupLauchers() { equipLaunchers(_launcherGrade, _launcherIndex); }

void QNPlane::changeMaxLaunchers() {
  _launcherIndex = kMaxLauncherIndex;
  changeMaxAnimation();
  equipLaunchers(_launcherGrade, _launcherIndex);
}

void QNPlane::changeInitLaunchers() {
  _launcherIndex = initialLauncherIndex();
  changeNormalAnimation();
  equipLaunchers(_launcherGrade, _launcherIndex);
}

int QNPlane::initialLauncherIndex() {
  // In battle a power-up that runs out falls back to level 2; elsewhere the cycle starts over.
  return SceneManager::getInstance()->getSceneID() == SCENE_BATTLE ? 2 : 0;
}

void QNPlane::changeNextLaunchers() {
  if (_launcherIndex >= kMaxLauncherIndex) {
    _launcherIndex = initialLauncherIndex();
    changeNormalAnimation();
  } else if (++_launcherIndex == kMaxLauncherIndex) {
    changeMaxAnimation();
  }
  equipLaunchers(_launcherGrade, _launcherIndex);
}

void QNPlane::initEquipBase(equip_base* block) {
  setEquipBase(block);
  if (!block) return;
  setAtk(truncateTo<int64_t>(block->value(block->atk)));
  set_Armor(truncateTo<int32_t>(block->value(block->armor)));
  const int64_t hp = truncateTo<int32_t>(block->value(block->hp));
  setHp(hp);
  setShootspeed(static_cast<float>(block->value(block->shootSpeed)));
  setHpAll(hp);
}

}  // namespace orvo
