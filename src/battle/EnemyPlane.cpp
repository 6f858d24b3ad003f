/*
 * Carries an enemy through its life as a chain: the end of the enter script makes it active and
 * starts the play script, whose end starts the exit script, whose end finishes it. Beside that
 * chain, onUpdate watches the screen and the launchers and sets a one-shot timer between a
 * complete volley and the next launcher set. A boss adds two phases timed by its skeleton, which
 * pause the node until the shooting animation starts. The parts share the state: it blocks damage
 * during a phase change and keeps a script that ends late from overwriting a kill.
 */
#include "battle/EnemyPlane.h"

#include <utility>

#include "battle/DefinitionMap.h"
#include "battle/PhysicsShapeCache.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/math/Numbers.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kPhaseMix = 0.3f;
constexpr float kOtherWayMix = 0.5f;
constexpr float kShootingTimeScale = 2;
constexpr float kChangingTimeScale = 0.3f;
constexpr int kFirstPhaseOtherTrack = 1;
constexpr int kSecondPhaseOtherTrack = 3;
constexpr float kChangeBelowPercent = 50;
// A string made once: the timer is set again in many steps.
const std::string kChangeTimer = "autoChangeLauncherDelayUpdate";

// The skeleton when it can play both animations of a phase; null otherwise.
SkeletonAnimation* phaseSkeleton(SkeletonAnimation* skeleton, const char* start, const char* shoot) {
  // Both are needed: a phase pauses the node during the first and counts on the start of the
  // second to resume it.
  return skeleton && skeleton->hasAnimation(start) && skeleton->hasAnimation(shoot) ? skeleton : nullptr;
}

}  // namespace

EnemyPlane::EnemyPlane() { setClassType(CLASS_ENEMY); }
// The pending action goes with its reference.
EnemyPlane::~EnemyPlane() = default;

bool EnemyPlane::onInit(int id) {
  QNPlane::onInit(id);
  _changeScheduled = false;
  _pendingAction = nullptr;
  _autoChangeLauncherDelay = 0;
  return true;
}

void EnemyPlane::recycle() {
  if (!getPoolManager()) return;
  _isBoss = false;
  _autoChangeLauncherDelay = 0;
  _pendingAction = nullptr;
  dropScheduledChange();
  completeCallback = nullptr;
  // The kit goes aside before the children do.
  setSkeletonAside();
  // A blood bar is the same for every kind: one kept from an earlier life waits for the next
  // kind that has one.
  if (getBloodBG() && getBloodBar()) {
    _spareBloodBG = getBloodBG();
    _spareBloodBar = getBloodBar();
  }
  // The spare references keep both parts alive outside the tree, so they leave it before the base
  // class recycles the rest.
  for (Node* part : {static_cast<Node*>(_spareBloodBG.get()), static_cast<Node*>(_spareBloodBar.get())}) {
    if (part) removeChild(part, false);
  }
  QNPlane::recycle();
}

bool EnemyPlane::takeKit(const std::string& mapName) {
  if (_kitName == mapName) return true;
  _spareSkeleton = nullptr;
  // The body goes back under the old name, so this must come before _kitName changes.
  PhysicsShapeCache::getInstance()->recycleBody(_kitName, getPhysicsBody());
  setPhysicsBody(nullptr);
  _kitName = mapName;
  return false;
}

void EnemyPlane::initActions(const std::string& enter, const std::string& play, const std::string& exit) {
  setEnterInfo(enter);
  setPlayInfo(play);
  setExitInfo(exit);
}

// Derives attack and HP from one number. With fc 1000, id 7 is of class 3 and gets attack 50 and
// HP 4000; a boss gets attack 50 and HP 50000.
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
    // A product too large for 64 bits stops at the nearest limit instead of wrapping to the other
    // sign.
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

// Scripts.

void EnemyPlane::onEnter() {
  QNPlane::onEnter();
  startEnter();
}

// An empty script counts as one that has ended, so an enemy without scripts turns active and
// reaches startExit within onEnter itself.
void EnemyPlane::startEnter() {
  if (getEnterInfo().empty()) return enterCallback();
  runScript(getEnterInfo(), [this] { enterCallback(); });
}

void EnemyPlane::enterCallback() {
  if (isDestory()) return;
  setState(STATE_ACTIVE);
  startPlay();
}

void EnemyPlane::startPlay() {
  if (_isBoss) changeOne();
  if (getPlayInfo().empty()) return playCallback();
  runScript(getPlayInfo(), [this] { playCallback(); });
}

void EnemyPlane::playCallback() { startExit(); }

void EnemyPlane::startExit() {
  const std::string& exit = getExitInfo();
  // No exit: the enemy stays until it is destroyed or flies out.
  if (exit.empty()) return;
  // Unlike an empty text, "0" finishes the enemy as soon as its play script is over.
  if (exit == "0") return exitCallback();
  runScript(exit, [this] { exitCallback(); });
}

void EnemyPlane::exitCallback() { actionOver(); }

void EnemyPlane::actionOver() {
  // A kill made while the script ran still counts.
  if (!isDestory()) setState(STATE_FINISHED);
}

// The step.

void EnemyPlane::onUpdate(float dt) {
  QNPlane::onUpdate(dt);
  const bool out = isOutScreen();
  // Until the enemy has been seen, being outside is no reason to finish it; otherwise one placed
  // off the screen would end in its first step.
  if (!getFirstInScene()) {
    // Still flying in from outside.
    if (out) return;
    setFirstInScene(true);
    // A boss's phases start its launchers.
    if (!_isBoss) startupLauchers();
    return;
  }
  if (out) return setState(STATE_FINISHED);
  if (!launchersComplete()) return;
  // A volley that held the plane's actions lets them go at once.
  if (getPauseActionTime() != 0) resumeAction(-1);
  // A volley can stay complete for many steps; without this flag each of them would schedule the
  // change again.
  if (_changeScheduled) return;
  _changeScheduled = true;
  timers().scheduleOnce(kChangeTimer, _autoChangeLauncherDelay,
                        [this](float elapsed) { autoChangeLauncherDelayUpdate(elapsed); });
}

void EnemyPlane::beHurt(int64_t damage) {
  if (getState() == STATE_CHANGING) return;
  RootNode::beHurt(damage);
}

// Launchers.

void EnemyPlane::startupLauchers() {
  // For an ordinary enemy onUpdate calls this in the step it first shows, so the delay must be set
  // by then; at 0 nothing starts.
  if (_autoChangeLauncherDelay != 0) QNPlane::startupLauchers();
}

void EnemyPlane::autoChangeLauncherDelayUpdate(float) {
  _changeScheduled = false;
  changeNextLaunchers(false);
}

// Flag and timer go together: a flag left set with no timer behind it would keep onUpdate from
// planning another change.
void EnemyPlane::dropScheduledChange() {
  _changeScheduled = false;
  timers().unschedule(kChangeTimer);
}

// With sets 1_0 and 1_1, index 1 leads to 2, which the map lacks, so the next is 0.
void EnemyPlane::changeNextLaunchers(bool restart) {
  int next = restart ? 0 : getLauncherIndex() + 1;
  if (isMaxLauncherIndex(getLauncherGrade(), next)) next = 0;
  setLauncherIndex(next);
  equipLaunchers(getLauncherGrade(), next);
}

bool EnemyPlane::isMaxLauncherIndex(int grade, int index) const {
  const TmxMap* map = getTmxdata();
  if (!map) return true;
  // Grade 0, index 2 is looked up as "0_2". Indices must run on without a gap, since the first
  // missing one wraps the cycle.
  const std::string name = format("%d_%d", grade, index);
  for (const Value& object : DefinitionMap::launchers(map)) {
    if (valueAt(object.asValueMap(), "name").asString() == name) return false;
  }
  return true;
}

bool EnemyPlane::launchersComplete() const {
  if (_autoChangeLauncherDelay == 0) return false;
  bool any = false, complete = true;
  forEachLauncher([&](const Launcher* launcher) {
    any = true;
    complete = complete && launcher->getState() == STATE_COMPLETE;
  });
  return any && complete;
}

void EnemyPlane::changeNormalAnimation() {
  if (SkeletonAnimation* skeleton = getSpineAnimation()) skeleton->setAnimation(0, "none", true);
}

// Boss phases.

bool EnemyPlane::needChange() const {
  // Exactly 50 percent is not enough. changeTow raises the grade, so a change once begun is not
  // asked for again.
  return isActive() && _isBoss && bloodPercent() < kChangeBelowPercent && getLauncherGrade() < 1;
}

void EnemyPlane::changeOne() {
  SkeletonAnimation* skeleton = phaseSkeleton(getSpineAnimation(), "start1", "shoot1");
  if (!skeleton) return firstPhaseBegun(false);
  pause();
  skeleton->setEndListener([this](TrackEntry& entry) { EndListener(entry); });
  skeleton->setMix("none", "start1", kPhaseMix);
  skeleton->setMix("start1", "shoot1", kPhaseMix);
  skeleton->setAnimation(0, "start1", true);
  if (TrackEntry* shoot = skeleton->addAnimation(0, "shoot1", true, 0))
    shoot->onStart = [this](TrackEntry&) { firstPhaseBegun(true); };
}

void EnemyPlane::firstPhaseBegun(bool resumeNode) {
  if (SkeletonAnimation* skeleton = getSpineAnimation()) skeleton->setTimeScale(kShootingTimeScale);
  startupLauchers();
  if (resumeNode) resume();
}

void EnemyPlane::changeTow(const CompleteCallback& callback) {
  // Stored first, because without a playable skeleton secondPhaseBegun runs inside this call and
  // already needs it.
  completeCallback = callback;
  recycleOldLaunchers();
  setLauncherIndex(0);
  setLauncherGrade(getLauncherGrade() + 1);
  // Makes beHurt ignore damage until secondPhaseBegun sets the boss active again.
  setState(STATE_CHANGING);
  // A change of set planned in the first phase has no place in the second.
  dropScheduledChange();
  SkeletonAnimation* skeleton = phaseSkeleton(getSpineAnimation(), "start2", "shoot2");
  if (!skeleton) return secondPhaseBegun(false);
  pause();
  skeleton->setMix("shoot1", "start2", kPhaseMix);
  skeleton->setMix("start2", "shoot2", kPhaseMix);
  skeleton->setAnimation(0, "start2", true);
  skeleton->setTimeScale(kChangingTimeScale);
  if (TrackEntry* shoot = skeleton->addAnimation(0, "shoot2", true, 0))
    shoot->onStart = [this](TrackEntry&) { secondPhaseBegun(true); };
}

void EnemyPlane::secondPhaseBegun(bool resumeNode) {
  // The grade is already raised, so this equips set 0 of the new one.
  changeNextLaunchers(true);
  if (SkeletonAnimation* skeleton = getSpineAnimation()) skeleton->setTimeScale(kShootingTimeScale);
  setState(STATE_ACTIVE);
  // Emptied before the call, so that it runs once per change even if this method is reached again.
  if (const CompleteCallback done = std::exchange(completeCallback, nullptr)) done(10, 0);
  if (resumeNode) resume();
}

void EnemyPlane::EndListener(TrackEntry& entry) {
  SkeletonAnimation* skeleton = getSpineAnimation();
  if (!skeleton) return;
  // changeOne and changeTow play on track 0, whose ends match neither branch.
  if (entry.track == kFirstPhaseOtherTrack) {
    skeleton->setMix("start1", "shoot1", kOtherWayMix);
    skeleton->setAnimation(kFirstPhaseOtherTrack + 1, "shoot1", true);
    firstPhaseBegun(true);
  } else if (entry.track == kSecondPhaseOtherTrack) {
    skeleton->setMix("start2", "shoot2", kOtherWayMix);
    skeleton->setAnimation(kSecondPhaseOtherTrack + 1, "shoot2", true);
    secondPhaseBegun(true);
  }
}

}  // namespace orvo
