/*
 * Builds a beam from a column of sprites and keeps its length, direction and scroll up to date.
 * The map-driven initLaser reads the flags and hands over to one of two builders, which set the
 * length, the scanning radius and the segments. After that onUpdate follows or drops the target
 * and moves the segments, while toFitTarget takes contacts, cuts or restores the beam and deals
 * the damage. Both paths write the node's vertical scale, where 1 is the full length, and its
 * target node.
 */
#include "battle/Laser.h"

#include <algorithm>
#include <cmath>

#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

namespace orvo {

using namespace engine;

namespace {

enum LASER_TYPE : int { LASER_ANIMATED = 0, LASER_SCROLLING = 1 };
enum FIT_MODE : int { FIT_TOUCHING = 0, FIT_SEPARATED = 1 };

constexpr float kClipWidth = 500;
constexpr int kTipZ = 10;
constexpr int kTipTag = 1111;
// The shortest fit, as a share of the full length: a contact on the beam's base does not make
// the beam nothing, nor its clip infinitely tall.
constexpr float kShortestFit = 0.01f;

}  // namespace

Laser::Laser() {
  setClassType(CLASS_LASER);
  setAnchorPoint({0.5f, 0});
}

void Laser::initLaser(const TmxObjectGroup& group) {
  const auto read = [&group](const char* key) -> const Value& { return valueAt(group.properties, key); };
  const int type = read("Type").asInt();
  setType(type);
  setIsTrack(read("IsTrack").asBool());
  // Set before the builders run, since the scrolling one decides from this flag whether the beam
  // gets its tip particles.
  setIsFixTarget(read("IsFixTarget").asBool());
  const int count = read("Count").asInt();
  const float distance = read("Distance").asFloat();
  if (type == LASER_ANIMATED) {
    initLaser(count, distance, read("Format").asString(), read("StartFrame").asInt(),
              read("FrameCount").asInt(), read("DelayUnits").asFloat());
  } else if (type == LASER_SCROLLING) {
    initLaser(count, distance, read("V").asFloat(), read("ResModel").asInt(), read("ResName").asString());
  }
}

void Laser::initLaser(int count, float distance, const std::string& format, int startFrame, int frameCount,
                      float delay) {
  _length = static_cast<float>(count) * distance;
  // fitTo divides by the scanning radius, so it has to equal the beam's length.
  setScanningR(_length);
  for (int i = 0; i < count; ++i) {
    Sprite* segment =
        GameFactory::getInstance()->createFrameAnimation(format, startFrame, frameCount, delay, -1);
    // A failed segment leaves a gap; the others keep their places because the position comes from
    // i.
    if (!segment) continue;
    segment->setAnchorPoint({0.5f, 0});
    segment->setPosition({0, static_cast<float>(i) * distance});
    addChild(segment);
    _segments.push_back(segment);
  }
}

void Laser::initLaser(int count, float distance, float speed, int resourceKind,
                      const std::string& resourceName) {
  _speed = truncateTo<int32_t>(speed);
  _distance = distance;
  // One segment more than the length needs: 6 segments 100 apart give a length of 500, and the
  // extra one waits below the base to scroll in.
  _length = static_cast<float>(count - 1) * distance;
  setScanningR(_length);
  _clip = ui::Panel::create();
  _clip->setContentSize({kClipWidth, std::max(_length, 0.f)});
  _clip->setClippingEnabled(true);
  _clip->setAnchorPoint({0.5f, 0});
  if (_isFixTarget) {
    const char* tip = getID() == 2 ? "particle/bulletBomb(5).plist" : "particle/bulletBomb(6).plist";
    if (ParticleSystem* particles = GameFactory::getInstance()->createParicle(tip, false)) {
      particles->setPosition({0, _length});
      addChild(particles, kTipZ, kTipTag);
    }
  }
  const bool frame = resourceKind == 2, file = resourceKind == 1;
  for (int i = 0; (frame || file) && i < count; ++i) {
    Sprite* segment = frame ? Sprite::createWithSpriteFrameName(resourceName) : Sprite::create(resourceName);
    if (!segment) continue;
    // Starts one distance below the base: with 100 between them, the segments sit at -100, 0, 100
    // and so on.
    segment->setPosition({kClipWidth / 2, static_cast<float>(i - 1) * distance});
    _clip->addChild(segment);
    _segments.push_back(segment);
  }
  addChild(_clip);
}

void Laser::moveCallback(Node* node) {
  if (node) node->setPosition({0, 0});
}

void Laser::onUpdate(float dt) {
  // A beam without a length reaches nothing: it neither fits nor homes.
  if (isActive() && (_isFixTarget || getIsTrack()) && _length > 0) {
    RootNode* target = getTargetRootNode();
    // A tracking beam picks a new target here, but turns to it only in the next step.
    if (target && !target->isActive()) {
      if (_isFixTarget) toFitTarget(nullptr, FIT_SEPARATED, {});
      if (getIsTrack()) setTargetRootNode(findTarget());
    } else if (target) {
      // A beam that contacts may cut keeps the scale toFitTarget gave it, so it does not stretch
      // after its target here.
      if (getIsTrack() && !_isFixTarget) rotateAndScaleTo(target);
    } else {
      if (_isFixTarget) toFitTarget(nullptr, FIT_SEPARATED, {});
      if (getIsTrack()) {
        RootNode* next = findTarget();
        if (next && next->isActive()) {
          setTargetRootNode(next);
          rotateAndScaleTo(next);
        } else {
          // Straight along the launcher at full length.
          setTargetRootNode(nullptr);
          setRotation(0);
          setScaleY(1);
        }
      }
    }
  }
  if (getType() == LASER_SCROLLING) {
    const float rise = static_cast<float>(_speed) * dt;
    for (Node* segment : _segments) {
      float y = segment->getPosition().y + rise;
      // Wraps by the whole column, one distance more than the length, and keeps the overshoot so
      // the spacing stays even: with length 500 and distance 100, 503 becomes -97.
      if (y > _length) y -= _length + _distance;
      segment->setPosition({segment->getPosition().x, y});
    }
  }
  RootNode::onUpdate(dt);
}

RootNode* Laser::findTarget() {
  GameModel* model = getGameModel();
  return model ? model->findTrackTarget(this, true) : nullptr;
}

void Laser::rotateAndScaleTo(const RootNode* target) {
  if (!target || !(_length > 0)) return;
  setScaleY(fitTo(target->getWorldPosition()));
  setRotation(90 - headingTo(target));
}

float Laser::fitTo(const Vec2& point) const {
  // With a radius of 500, a point 250 away gives 0.5, and one 2 away is raised from 0.004 to 0.01.
  // There is no upper limit, so a farther target stretches the beam past 1. A quotient that is not
  // finite counts as full length.
  const float share = getWorldPosition().distance(point) / getScanningR();
  return std::isfinite(share) ? std::max(share, kShortestFit) : 1;
}

void Laser::toFitTarget(RootNode* node, int mode, const Vec2& point) {
  if (_isFixTarget && _length > 0) {
    if (!node) {
      resetFit();
      return;
    }
    RootNode* target = getTargetRootNode();
    if (mode == FIT_SEPARATED) {
      resetFit();
    } else if (node->isActive() && node != target) {
      shortenTo(node, fitTo(point));
    } else if (!target || !target->isActive()) {
      resetFit();
    } else {
      // The node that already cut the beam comes here on further contact and can only shorten it
      // more.
      shortenTo(node, fitTo(point));
    }
  }
  if (!node || !node->isActive()) return;
  if (GameModel* model = getGameModel()) {
    if (getID() == 5) model->addBombParticle(7, point);
    if (getID() == 4) model->addBombParticle(8, point);
  }
  node->beHurt(getAtk());
}

void Laser::shortenTo(RootNode* node, float share) {
  // At scale 0.6 a share of 0.5 cuts and one of 0.7 is ignored, so the nearest contact wins. The
  // negated test also turns away NaN.
  if (!(share < getScaleY())) return;
  setScaleY(share);
  if (_clip) {
    // The clip grows as the beam shrinks, so the pictures keep their size and end at the cut.
    _clip->setScaleY(1 / share);
    // For share 0.5 and length 500 the height is 250; clip scale 2 and beam scale 0.5 cancel out,
    // so 250 is what shows.
    _clip->setContentSize({kClipWidth, share * _length});
  }
  // The tip is a child of the squeezed beam; dividing by the share cancels the squeeze, leaving it
  // as tall as it is wide in scale.
  if (Node* tip = getChildByTag(kTipTag)) tip->setScaleY(getScaleX() / share);
  setTargetRootNode(node);
}

void Laser::resetFit() {
  if (_clip) {
    _clip->setScaleY(1);
    _clip->setContentSize({kClipWidth, std::max(_length, 0.f)});
  }
  setScaleY(1);
  setTargetRootNode(nullptr);
  if (Node* tip = getChildByTag(kTipTag)) tip->setScaleY(1);
}

}  // namespace orvo
