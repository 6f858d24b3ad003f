/*
 * Runs a bullet from its scripted phases into free flight, and carries its parts over from one
 * life to the next. onEnter starts a chain in which the end of each phase calls the callback that
 * starts the next, until actionOver gives the motion back. recycle puts the picture, particles and
 * streak into the spare members, and wearSparePicture, initStreakFollows and initParticleFollows
 * take them out again. takeKit belongs before the last two, since it drops the parts that came
 * from another map.
 */
#include "battle/Bullet.h"

#include <optional>
#include <utility>

#include "battle/DefinitionMap.h"
#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace orvo {

using namespace engine;

namespace {

// Above the picture, which is added at 1.
constexpr int kParticleZ = 2;

}  // namespace

Bullet::Bullet() { setClassType(CLASS_BULLET); }

void Bullet::initActions(const std::string& enter, const std::string& play, const std::string& exit) {
  setEnterInfo(enter);
  setPlayInfo(play);
  setExitInfo(exit);
}

void Bullet::onEnter() {
  RootNode::onEnter();
  // The type stays 1 through the three phases; actionOver sets it to 0.
  setActionType(1);
  startEnter();
}

void Bullet::startEnter() {
  // A phase without a script ends at once. A bullet with three empty scripts therefore passes
  // through all the callbacks and reaches actionOver before onEnter returns.
  if (getEnterInfo().empty()) return enterCallback();
  runScript(getEnterInfo(), [this] { enterCallback(); });
}

void Bullet::startPlay() {
  if (getPlayInfo().empty()) return playCallback();
  runScript(getPlayInfo(), [this] { playCallback(); });
}

void Bullet::startExit() {
  if (getExitInfo().empty()) return exitCallback();
  runScript(getExitInfo(), [this] { exitCallback(); });
}

void Bullet::enterCallback() { startPlay(); }
void Bullet::playCallback() { startExit(); }
void Bullet::exitCallback() { actionOver(); }

void Bullet::actionOver() {
  // While an emit action runs, its own end gives the bullet its motion back.
  if (!isEmitAction()) setActionType(0);
}

void Bullet::onUpdate(float dt) {
  RootNode* target = getTargetRootNode();
  const bool emitting = isEmitAction();
  // The turn comes before the base update, so that this step already uses the new heading.
  if (getIsTrack() && target && !emitting) angleTo(target);
  RootNode::onUpdate(dt);
  const bool out = isOutScreen();
  if (!getFirstInScene()) {
    // A bullet born outside the screen is not ended before it has come in.
    if (!out) setFirstInScene(true);
  } else if (out && !target && !emitting) {
    // Reached only by a bullet that has been on the screen, has no target and runs no emit action;
    // one that still has a target may leave the screen and come back.
    setState(STATE_FINISHED);
  }
}

void Bullet::recycle() {
  if (!getPoolManager()) return;
  // The kit goes aside before the children do. A frame animation is not kept: its action goes
  // with it.
  Sprite* picture = getSpriteModel();
  const int kind = getResType();
  // Other kinds leave no spare, so wearSparePicture answers false in the next life.
  _sparePicture = picture && (kind == 1 || kind == 2) ? picture : nullptr;
  _spareParticles = getChildByTag(TAG_PARTICLE);
  _spareStreak = getMotionStreakModel();
  _spareStreakPoint = getChildByTag(TAG_STREAK_POINT);
  // The spare members hold references, so the parts outlive their removal from the bullet. The
  // streak is not in this list because it hangs under the game model, not under the bullet.
  for (Node* part :
       {static_cast<Node*>(_sparePicture.get()), _spareParticles.get(), _spareStreakPoint.get()}) {
    if (part) removeChild(part, false);
  }
  RootNode::recycle();
}

bool Bullet::takeKit(TmxMap* map) {
  if (_kitMap.get() == map) return true;
  // Maps are compared by address. Holding a reference keeps that address from being reused by a
  // different map.
  _kitMap = map;
  _spareParticles = nullptr;
  _spareStreak = nullptr;
  _spareStreakPoint = nullptr;
  return false;
}

bool Bullet::wearSparePicture(const std::string& name, int kind, bool redress) {
  // Taking the spare empties the member, so one recycle serves at most one call.
  const RefPtr<Sprite> picture = std::exchange(_sparePicture, nullptr);
  if (!picture) return false;
  if (redress) {
    const SpriteFrame frame = findPicture(name, kind == 2 ? PictureSource::Frame : PictureSource::File);
    // Answers true although no model is set: the spare is used up and released here.
    if (!frame) return true;
    picture->setSpriteFrame(frame);
    picture->setAnchorPoint({0.5f, 0.5f});
  }
  setSpriteModel(picture.get());
  addChild(picture.get(), 1);
  // The size has to be set first, since the position below is half of it: a 40 by 20 picture goes
  // to (20, 10).
  setContentSize(picture->getContentSize());
  picture->setPosition({getContentSize().width / 2, getContentSize().height / 2});
  return true;
}

void Bullet::onDestroy() {
  if (!getInvincible()) setState(STATE_DESTROYED);
}

void Bullet::initFollows() {
  const TmxMap* map = getTmxdata();
  const ValueMap& streak = DefinitionMap::object(map, "Streak");
  if (streak.empty()) return;
  const std::optional<Vec2> centre = DefinitionMap::requiredPoint(map, "center");
  if (!centre || !DefinitionMap::hasKeys(map, streak, {"ResName", "ResInfo", "VisibaleAction", "x", "y"},
                                         "the object \"Streak\""))
    return;
  // Kept relative to the centre, and set before initStreakFollows reads it. With "Streak" at (30,
  // 10) and the centre at (50, 40) the origin is (-20, -30); in a bullet of 100 by 80 the streak
  // point then lands at (50, 40) + (-20, -30) = (30, 10).
  setMotionStreakOrigin(Vec2(valueAt(streak, "x").asFloat(), valueAt(streak, "y").asFloat()) - *centre);
  initStreakFollows(streak);
}

void Bullet::initStreakFollows(const ValueMap& streak) {
  if (streak.empty()) return;
  const RefPtr<MotionStreak> kept = std::exchange(_spareStreak, nullptr);
  // A kept streak needs a game model to hang under; without one it is let go and initMotionStreak
  // is asked for another.
  if (kept && getGameModel()) {
    kept->reset();
    setMotionStreakModel(kept.get());
    getGameModel()->addChild(kept.get(), getLocalZOrder());
  } else {
    initMotionStreak(valueAt(streak, "ResName").asString(), valueAt(streak, "ResInfo").asString());
  }
  MotionStreak* trail = getMotionStreakModel();
  if (!trail) return;
  // Hidden until the delay "VisibaleAction", in seconds, has run out and the callback is called.
  trail->setVisible(false);
  runAction(act::sequence({act::delay(valueAt(streak, "VisibaleAction").asFloat()),
                           act::call([this] { motionStreakVisibaleCallback(); })}));
  RefPtr<Node> origin = std::exchange(_spareStreakPoint, nullptr);
  if (!origin) origin = Node::create();
  origin->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2) +
                      getMotionStreakOrigin());
  addChild(origin.get(), 0, TAG_STREAK_POINT);
  // The trail begins where the bullet is, not where the layer's origin lies.
  if (Node* layer = trail->getParent())
    trail->setPosition(layer->convertToNodeSpace(origin->getWorldPosition()));
}

void Bullet::initParticleFollows(const ValueMap& particle, const Vec2& offset) {
  if (particle.empty()) return;
  RefPtr<Node> particles = std::exchange(_spareParticles, nullptr);
  // The cast gives null both when nothing was kept and when the kept node is not a particle
  // system; either way a new one is made.
  if (auto* kept = dynamic_cast<ParticleSystem*>(particles.get())) {
    kept->resetSystem();
  } else {
    particles = GameFactory::getInstance()->createParicle(valueAt(particle, "ResName").asString(), false);
  }
  if (!particles) return;
  particles->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2) + offset);
  addChild(particles.get(), kParticleZ, TAG_PARTICLE);
}

}  // namespace orvo
