/*
 * Runs the player's plane by its state: setState pauses or resumes the launchers, and setPosition,
 * moveTo and onUpdate branch on that state. Drags record points in a ring; the wingmen are placed
 * from its oldest point and close up on its newest once the drag ends. Weapon changes go to the
 * plane first, then to wingmen and pod through forEachCompanion, while countdowns in onUpdate end
 * a weapon boost, a shield and a sprint. Wingmen and armor hang on the hero's parent, so the hero
 * needs one before they are equipped; the pod is its child.
 */
#include "battle/HeroPlane.h"

#include <algorithm>
#include <cmath>

#include "battle/DefinitionMap.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/GameScene.h"
#include "core/data/GameManager.h"
#include "core/data/SavedIds.h"
#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/math/Numbers.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

enum HERO_CHILD_TAG : int { TAG_SPRINT_EFFECT = 1000, TAG_SHIELD_EFFECT = 1001 };

constexpr float kLowestY = 200;
const Vec2 kArmorOffset(450, -180);
// refreshMaxLauncherTimer in the header has its own literal 5, so change both together.
constexpr float kMaxWeaponSeconds = 5;
constexpr int kEffectZ = 2;
constexpr int kSprintParticleZ = 11;
constexpr float kSprintSpeed = 1000;  // points per second of the dash
constexpr int kSprintScroll = 10000;
constexpr int kNormalScroll = 1000;

Vec2 fit(float x, float y) { return SceneManager::getInstance()->fitVec2XY(x, y); }

void play(int sound) { SoundManager::getInstance()->playSound(sound, false); }

// Does nothing when the manager has no game scene or one of another type, as the cast then gives
// null.
void setScroll(int speed) {
  if (auto* scene = dynamic_cast<GameScene*>(GameManager::getInstance()->getGameScene()))
    scene->changeGBGSpeed(speed);
}

// Where an effect sits on the plane: on its model, else in its middle.
Vec2 modelPosition(const RootNode& plane) {
  if (const Node* model = plane.getSpineAnimation()) return model->getPosition();
  if (const Node* model = plane.getSpriteModel()) return model->getPosition();
  return {plane.getContentSize().width / 2, plane.getContentSize().height / 2};
}

}  // namespace

// When full, the new point takes the slot just freed: with _first 3 and _size 100, dropping makes
// them 4 and 99, and (4 + 99) % 100 is slot 3.
void HeroPlane::Trail::push(const Vec2& point) {
  if (_size == kTrailLength) dropOldest();
  _points[(_first + _size) % kTrailLength] = point;
  ++_size;
}

void HeroPlane::Trail::dropOldest() {
  // _size is unsigned, so counting down from 0 would wrap to a huge number.
  if (_size == 0) return;
  _first = (_first + 1) % kTrailLength;
  --_size;
}

// The class type picks the contact rule: a hero touched by the other side takes that entity's
// attack through beHurt.
HeroPlane::HeroPlane() { setClassType(CLASS_HERO); }
HeroPlane::~HeroPlane() = default;

bool HeroPlane::onInit(int id) {
  QNPlane::onInit(id);
  return true;
}

void HeroPlane::setState(int32_t state) {
  QNPlane::setState(state);
  switch (state) {
    case STATE_ACTIVE:
      resumeAllLaunchers();
      break;
    case STATE_SPRINTING:
    case STATE_HELD:
    case STATE_FLYING_OUT:
      pauseAllLaunchers();
      break;
    case STATE_DESTROYED:
      setVisible(false);
      break;
    // Other states leave the launchers as they are, STATE_FLYING_IN among them, which is why
    // enterAction pauses them itself.
    default:
      break;
  }
}

void HeroPlane::setVisible(bool visible) {
  QNPlane::setVisible(visible);
  if (_leftWingman) _leftWingman->setVisible(visible);
  if (_rightWingman) _rightWingman->setVisible(visible);
}

// onContactPreSolve applies no rule to an inactive entity, so a hidden or destroyed hero is not
// hit through contacts.
bool HeroPlane::isActive() const { return isVisible() && getState() != STATE_DESTROYED; }

// Moves are dropped while the hero sprints or flies in or out, because actions steer it then.
void HeroPlane::moveTo(const Vec2& delta) {
  const int state = getState();
  if (state == STATE_ACTIVE || state == STATE_HELD || state == STATE_DESTROYED) QNPlane::moveTo(delta);
}

bool HeroPlane::canMove(float x, float y) const {
  return y >= kLowestY && SceneManager::getInstance()->getActiveRect().containsPoint({x, y});
}

// Active or held counts as a drag, with the wingmen lagging. A sprint moves the hero alone, since
// showWingman handles the wingmen. Any other state carries wingmen and armor along at their
// offsets.
void HeroPlane::setPosition(float x, float y) {
  const int state = getState();
  if (state == STATE_ACTIVE || state == STATE_HELD) {
    // A drag: the wingmen retrace the hero's path some hundred moves behind.
    if (canMove(x, y)) QNPlane::setPosition(x, y);
    // Records the position reached, not the one asked for: when canMove refuses, the hero's
    // standing place is pushed again, and the wingmen go on catching up.
    _trail.push(getPosition());
    // Until the 100th point the wingmen stay put. From then on each push fills the ring and each
    // drop leaves 99 points, so they advance one recorded point per move.
    if (_trail.size() == kTrailLength) {
      placeWingmen(_trail.oldest());
      _trail.dropOldest();
    }
  } else if (state == STATE_SPRINTING) {
    QNPlane::setPosition(x, y);
  } else {
    QNPlane::setPosition(x, y);
    placeWingmen(getPosition());
    if (_armor) _armor->setPosition(getPosition() + kArmorOffset);
  }
}

void HeroPlane::placeWingmen(const Vec2& point) {
  if (!_leftWingman || !_rightWingman) return;
  _leftWingman->setPosition(point + _leftWingmanOffset);
  _rightWingman->setPosition(point + _rightWingmanOffset);
}

void HeroPlane::onUpdateFollows(float) {
  // The empty test also protects newest(), whose index would wrap with no points. Since the trail
  // is cleared below, the closing up happens once per drag.
  if (actions().findByTag(TAG_DRAG_ACTION) || _trail.empty() || !_leftWingman || !_rightWingman) return;
  // The drag has stopped: the wingmen close up on where the hero is now.
  _leftWingman->ajustPosition(_trail.newest() + _leftWingmanOffset);
  _rightWingman->ajustPosition(_trail.newest() + _rightWingmanOffset);
  _trail.clear();
}

// The weapon and shield countdowns run only in STATE_ACTIVE, so a sprint or a hold freezes them,
// and the sprint's runs only in STATE_SPRINTING. With dt at 0.01666, a 5 s boost ends on the 301st
// update.
void HeroPlane::onUpdate(float dt) {
  if (getState() == STATE_ACTIVE) {
    QNPlane::onUpdate(dt);
    onUpdateFollows(dt);
    forEachCompanion([dt](QNPlane* companion) { companion->onUpdate(dt); });
    if (_maxLauncherTime != 0) {
      _maxLauncherTime -= dt;
      if (_maxLauncherTime <= 0) {
        _maxLauncherTime = 0;
        changeInitLaunchers();
      }
    }
    if (_shieldTime > 0) {
      _shieldTime -= dt;
      if (_shieldTime <= 0) {
        _shieldTime = 0;
        removeChildByTag(TAG_SHIELD_EFFECT);
      }
    }
  } else if (getState() == STATE_SPRINTING && _sprintTime > 0) {
    _sprintTime -= dt;
    if (_sprintTime <= 0) {
      _sprintTime = 0;
      // The state stays STATE_SPRINTING until sprintBack, so hits are still ignored on the way
      // back, and the zeroed time keeps this branch from running again.
      sprint(-1);
    }
  }
}

// The climb to y 500 takes one second whatever the distance: from y -300 it is 800 points. Nothing
// here leaves STATE_FLYING_IN, so what follows is up to `done`, which runs after enterCallback.
void HeroPlane::enterAction(Action* done) {
  pauseAllLaunchers();
  const float rise = 500 - getPosition().y;
  runAction(act::sequence({act::moveBy(1.0f, {0, rise}), act::call([this] { enterCallback(); }), done}));
  play(SOUND_HERO_FLIES);
  if (_armor) _armor->setVisible(false);
  setState(STATE_FLYING_IN);
}

// Points from before the flight would otherwise draw the wingmen back to old places.
void HeroPlane::enterCallback() { _trail.clear(); }

// Climbs to 500 points above the visible height at 2000 points per second: with a height of 1920
// and the hero at y 420, that is 2000 points in 1 s. `done` runs once exitCallback has set
// STATE_FLOWN_OUT.
void HeroPlane::exitAction(Action* done) {
  pauseAllLaunchers();
  const float rise = Director::getInstance().getVisibleSize().height + 500 - getPosition().y;
  runAction(
      act::sequence({act::moveBy(rise / 2000, {0, rise}), act::call([this] { exitCallback(); }), done}));
  play(SOUND_HERO_FLIES);
  setState(STATE_FLYING_OUT);
}

void HeroPlane::exitCallback() { setState(STATE_FLOWN_OUT); }

// A positive t is the sprint's length in seconds. The first call starts the dash; a call during a
// running sprint only sets the remaining time to t.
void HeroPlane::sprint(float t) {
  if (t == -1) {
    const Vec2 back = fit(540, 600);
    runAction(act::sequence(
        {act::moveTo(0.3f, back)->eased(Ease::SineInOut), act::call([this] { sprintBack(); })}));
    playSprintAnimation(true);
    setScroll(kNormalScroll);
    return;
  }
  if (_sprintTime == 0) {
    setState(STATE_SPRINTING);
    // Must come before the new dash is run. It also cancels a return still under way from an
    // earlier sprint, whose sprintBack would otherwise end this one.
    actions().stopAll();
    const Vec2 ahead = fit(540, 1160);
    // The time follows the distance: 560 points take 0.56 s.
    runAction(act::moveTo(getPosition().distance(ahead) / kSprintSpeed, ahead)->eased(Ease::SineInOut));
    playSprintAnimation(false);
  }
  setScroll(kSprintScroll);
  _sprintTime = t;
}

void HeroPlane::sprintBack() {
  // A hero that lost its HP during the sprint is destroyed, without being hidden here.
  if (getHp() >= 1) {
    // Going through setState resumes the launchers that STATE_SPRINTING paused, the companions'
    // included.
    setState(STATE_ACTIVE);
  } else {
    OrvoRef::setState(STATE_DESTROYED);
  }
}

void HeroPlane::playSprintAnimation(bool end) {
  _trail.clear();
  GameModel* layer = getGameModel();
  if (end) {
    removeChildByTag(TAG_SPRINT_EFFECT);
    showWingman(true);
    if (layer) {
      // The particles sit on the model's layer, not on the hero, so they are found there by name
      // instead of by tag.
      if (Node* particles = layer->getChildByName("sprintEffect")) particles->removeFromParent();
    }
    return;
  }
  if (SkeletonAnimation* effect = GameFactory::getInstance()->produceSpineAnimation("spine/effect/sprint")) {
    effect->setPosition(modelPosition(*this));
    effect->setAnimation(5, "none", true);
    effect->setScale(1.5f);
    effect->setTimeScale(2);
    addChild(effect, kEffectZ, TAG_SPRINT_EFFECT);
  }
  showWingman(false);
  if (!layer) return;
  if (ParticleSystem* particles =
          GameFactory::getInstance()->createParicle("particle/sprintEffect.plist", false)) {
    particles->setName("sprintEffect");
    particles->setScale(2);
    particles->setRotation(90);
    particles->setPosition(fit(540, 960));
    layer->addChild(particles, kSprintParticleZ);
  }
}

void HeroPlane::shield(float t) {
  if (t == -1) return removeChildByTag(TAG_SHIELD_EFFECT);
  // A running shield keeps its effect and has its time replaced, not extended: with 3 s left,
  // shield(5) gives 5 s, not 8.
  if (_shieldTime == 0) playShieldAnimation(false);
  play(SOUND_SHIELD);
  _shieldTime = t;
}

void HeroPlane::playShieldAnimation(bool end) {
  if (end) return removeChildByTag(TAG_SHIELD_EFFECT);
  // One effect serves every shield of the battle; a second is made only while the first shows.
  if (_shieldEffect && !_shieldEffect->getParent()) {
    _shieldEffect->restart();
  } else {
    _shieldEffect = GameFactory::getInstance()->produceSpineAnimation("spine/effect/armorEffect");
  }
  // If no effect could be made the shield still works, as isShield looks at _shieldTime alone.
  if (SkeletonAnimation* effect = _shieldEffect.get()) {
    effect->setPosition(modelPosition(*this));
    effect->setAnimation(6, "none", true);
    addChild(effect, kEffectZ, TAG_SHIELD_EFFECT);
  }
}

void HeroPlane::beHurt(int64_t damage) {
  // Healing arrives as negative damage and is passed on before the tests below, so it reaches even
  // a hero with no HP left.
  if (damage < 0) return RootNode::beHurt(damage);
  if (getHp() < 1) return;
  if (damage > 0 && (isSprinting() || isShield() || getInvincible())) return;
  RootNode::beHurt(damage);
}

// Healing is handed to beHurt as negative damage. The tenth is a whole-number division: a maximum
// of 1005 gives 100, and one below 10 gives 0.
void HeroPlane::supply(int n) {
  const int64_t amount = n != 0 ? n : getHpAll() / 10;
  beHurt(-amount);
}

// f is the share to add: 0.5 turns an attack of 101 into 151.5, cut to 151.
void HeroPlane::EnhanceAtk(float f) { setAtk(truncateTo<int64_t>((f + 1) * static_cast<float>(getAtk()))); }

void HeroPlane::EnhanceHp(float f) {
  // In whole numbers, the share read to a millionth (0.3f is 0.3), so that a large HP grows by
  // exactly its share: in single precision it steps by 256 at 3 billion.
  const auto millionths = static_cast<__int128>(std::llround(static_cast<double>(f) * 1e6));
  // For 1005 HP and f 0.3 this is 1005 * 1300000 / 1000000, which gives 1306. The product needs
  // 128 bits because a large HP times a million can pass the 64-bit range.
  const __int128 grown = static_cast<__int128>(getHpAll()) * (1000000 + millionths) / 1000000;
  setHpAll(static_cast<int64_t>(std::clamp<__int128>(grown, INT64_MIN, INT64_MAX)));
  // The boost also heals fully, whatever HP had been lost.
  setHp(getHpAll());
  updateBloodBar();
}

void HeroPlane::changeNextLaunchers() {
  QNPlane::changeNextLaunchers();
  forEachCompanion([](QNPlane* companion) { companion->changeNextLaunchers(); });
  // Checked after the step, so reaching the top level starts the countdown and a further call
  // while there sets it back to 5 s.
  if (isMaxLaunchers()) _maxLauncherTime = kMaxWeaponSeconds;
}

void HeroPlane::changeMaxLaunchers() {
  QNPlane::changeMaxLaunchers();
  forEachCompanion([](QNPlane* companion) { companion->changeMaxLaunchers(); });
  _maxLauncherTime = kMaxWeaponSeconds;
}

// Leaves _maxLauncherTime alone; onUpdate has already zeroed it before calling here.
void HeroPlane::changeInitLaunchers() {
  QNPlane::changeInitLaunchers();
  forEachCompanion([](QNPlane* companion) { companion->changeInitLaunchers(); });
}

void HeroPlane::startupLauchers() {
  QNPlane::startupLauchers();
  forEachCompanion([](QNPlane* companion) { companion->startupLauchers(); });
}

void HeroPlane::pauseAllLaunchers() {
  QNPlane::pauseAllLaunchers();
  forEachCompanion([](QNPlane* companion) { companion->pauseAllLaunchers(); });
}

void HeroPlane::resumeAllLaunchers() {
  QNPlane::resumeAllLaunchers();
  forEachCompanion([](QNPlane* companion) { companion->resumeAllLaunchers(); });
}

// Only the wingmen follow the animation change; the pod takes part in the launcher changes alone.
void HeroPlane::changeMaxAnimation() {
  QNPlane::changeMaxAnimation();
  if (_leftWingman) _leftWingman->changeMaxAnimation();
  if (_rightWingman) _rightWingman->changeMaxAnimation();
}

void HeroPlane::changeNormalAnimation() {
  QNPlane::changeNormalAnimation();
  if (_leftWingman) _leftWingman->changeNormalAnimation();
  if (_rightWingman) _rightWingman->changeNormalAnimation();
}

void HeroPlane::autoChangeLaunchers(float) { changeNextLaunchers(); }

// As long as isMaxLaunchers holds after a tick, that tick renews the 5 s countdown before it can
// run out.
void HeroPlane::startAutoChangeLaunchers() {
  timers().schedule("autoChangeLaunchers", 1.0f, [this](float dt) { autoChangeLaunchers(dt); });
}

// Equipment.

void HeroPlane::equipWingman(int id) {
  if (id == -1) return removeWingmen();
  // Both wingmen are made from one id, so checking the left is enough.
  if (_leftWingman && _leftWingman->getID() == id) return;
  // The old pair goes first, so if a map point or a new wingman is missing below, the hero is left
  // with none.
  removeWingmen();
  const std::optional<Vec2> left = DefinitionMap::requiredPoint(getTmxdata(), "leftWingman");
  const std::optional<Vec2> right = DefinitionMap::requiredPoint(getTmxdata(), "rightWingman");
  if (!left || !right) return;
  GameFactory* factory = GameFactory::getInstance();
  RefPtr<Wingman> leftWingman = factory->produceWingmanID(id, "left");
  RefPtr<Wingman> rightWingman = factory->produceWingmanID(id, "right");
  if (!leftWingman || !rightWingman) return;
  // The map's points become offsets from the plane's centre: a point (100, 80) with the centre at
  // (150, 100) gives (-50, -20).
  _leftWingmanOffset = *left - getCenterPos();
  _rightWingmanOffset = *right - getCenterPos();
  for (const auto& [wingman, offset] : {std::pair(leftWingman.get(), _leftWingmanOffset),
                                        std::pair(rightWingman.get(), _rightWingmanOffset)}) {
    // Siblings of the hero, not children, so that they can trail behind it instead of moving
    // rigidly with it.
    if (Node* parent = getParent()) parent->addChild(wingman, 0);
    wingman->setPosition(getPosition() + offset);
    wingman->setOwner(this);
    wingman->setDrawNode(getDrawNode());
    wingman->setState(STATE_ACTIVE);
    // The contact rules compare groups, so sharing the hero's puts the wingmen on its side.
    wingman->setGroup(getGroup());
    wingman->setLauncherIndex(getLauncherIndex());
  }
  _leftWingman = leftWingman;
  _rightWingman = rightWingman;
}

void HeroPlane::removeWingmen() {
  for (Wingman* wingman : {_leftWingman.get(), _rightWingman.get()}) {
    if (wingman) wingman->removeFromParent();
  }
  _leftWingman = nullptr;
  _rightWingman = nullptr;
}

void HeroPlane::equipMissile(int id) {
  if (id == -1) return removeMissile();
  if (_missileLauncher && _missileLauncher->getID() == id) return;
  removeMissile();
  MissileLauncher* pod = GameFactory::getInstance()->produceMissileLauncherID(id);
  if (!pod) return;
  pod->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  // As a child, the pod moves with the plane and needs no placing in setPosition.
  addChild(pod, 0);
  pod->setOwner(this);
  pod->setDrawNode(getDrawNode());
  pod->setState(STATE_ACTIVE);
  pod->setGroup(getGroup());
  pod->setLauncherIndex(getLauncherIndex());
  _missileLauncher = pod;
}

void HeroPlane::removeMissile() {
  if (_missileLauncher) _missileLauncher->removeFromParent();
  _missileLauncher = nullptr;
}

void HeroPlane::equipArmor(int id, bool visible) {
  if (id == -1) return removeArmor();
  if (_armor && _armor->getID() == id) return;
  removeArmor();
  Armor* armor = GameFactory::getInstance()->produceArmorByID(id);
  if (!armor) return;
  // Hides only the model: an armor equipped invisibly still counts in getArmorEV.
  if (SkeletonAnimation* model = armor->getSpineAnimation()) model->setVisible(visible);
  armor->setPosition(getPosition() + kArmorOffset);
  if (Node* parent = getParent()) parent->addChild(armor, 0);
  _armor = armor;
}

void HeroPlane::removeArmor() {
  if (_armor) _armor->removeFromParent();
  _armor = nullptr;
}

// These points match the ones sprint() flies to, so change them together. On return the wingmen go
// to their offsets around the hero's destination; on hiding, both go to the dash's target itself.
void HeroPlane::showWingman(bool show) {
  const Vec2 at = show ? fit(540, 600) : fit(540, 1160);
  if (_leftWingman) _leftWingman->doShow(show, show ? at + _leftWingmanOffset : at);
  if (_rightWingman) _rightWingman->doShow(show, show ? at + _rightWingmanOffset : at);
}

void HeroPlane::clearAllEquip() {
  // Leaving the parent may drop the last other reference, so this one keeps the hero alive until
  // the method returns. The pod stays attached to it.
  const RefPtr<Node> keepAlive(this);
  removeArmor();
  removeWingmen();
  removeFromParent();
}

// Upgrade previews and equipment values.

void HeroPlane::upStar() {
  if (equip_base* block = getEquipBase()) ++block->star;
}

void HeroPlane::upGrade(bool down) {
  if (equip_base* block = getEquipBase()) block->grade += down ? -1 : 1;
}

void HeroPlane::upOrder() {
  equip_base* block = getEquipBase();
  if (!block) return;
  // The last advance stage stays the last.
  block->order = equip_base::clampOrder(block->order + 1);
  // The grade restarts at 0 even when the order was already the last.
  block->grade = 0;
}

// Hands out the item's own block, not a copy, so changes made through it affect the item. Null
// means nothing of that kind is worn; the left wingman stands for the pair.
equip_base* HeroPlane::getEquipBaseByMode(int mode) const {
  switch (mode) {
    case EQUIP_PLANE:
      return getEquipBase();
    case EQUIP_WINGMAN:
      return _leftWingman ? _leftWingman->getEquipBase() : nullptr;
    case EQUIP_ARMOR:
      return _armor ? _armor->getEquipBase() : nullptr;
    case EQUIP_MISSILE:
      return _missileLauncher ? _missileLauncher->getEquipBase() : nullptr;
    default:
      return nullptr;
  }
}

namespace {

// An item not worn counts as a default equip_value, which spares the sums a null check.
equip_value valueOf(const equip_base* block) { return block ? block->getValue() : equip_value{}; }

}  // namespace

// Adds up plane and armor only: 100 attack and 20 from the armor give 120. Wingmen and missile pod
// have their own getters below.
equip_value HeroPlane::getEV() const {
  equip_value values = valueOf(getEquipBase());
  const equip_value armor = getArmorEV();
  values.atk += armor.atk;
  values.armor += armor.armor;
  values.hp += armor.hp;
  values.fc += armor.fc;
  return values;
}

equip_value HeroPlane::getWingmanEV() const { return valueOf(getEquipBaseByMode(EQUIP_WINGMAN)); }
equip_value HeroPlane::getMissileEV() const { return valueOf(getEquipBaseByMode(EQUIP_MISSILE)); }
equip_value HeroPlane::getArmorEV() const { return valueOf(getEquipBaseByMode(EQUIP_ARMOR)); }

}  // namespace orvo
