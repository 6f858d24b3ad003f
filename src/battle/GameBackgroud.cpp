/*
 * Sets up and runs a layered backdrop whose motion all comes from one step vector per update.
 * initBG must run first: it empties the layer, places two stacked map pictures, loads the
 * decoration pictures and zeroes the spawn timers. onUpdate then takes the step, moves or retires
 * the decorations, scrolls the maps and spawns what is due. Sprites circulate between the active
 * list, whose members are children of the layer, and the free list, whose members have no parent.
 */
#include "battle/GameBackgroud.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Strings.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kMaps = 5;
constexpr float kNormalSpeed = 1000;
constexpr float kHeading = 270;
constexpr int kBackgroundType = 2;
constexpr float kMapScale = 1.5f;
// A divisor, like the decoration rates, so a larger number moves more slowly: a step of -40 lowers
// the maps by 2.
constexpr float kMapRate = 20;
constexpr float kDecorationScale = 2;
// Above the local z orders 1 to 4 of the decorations, so the veil darkens them too.
constexpr int kVeilZ = 5;
constexpr uint8_t kVeilAlpha = 150;
// The children that pause with the backdrop.
constexpr int kPausedTags[] = {10201, 10202};

// By kind 1 to 4: the share of the scroll a decoration moves by, and its spawn period in seconds
// at normal speed.
constexpr float kRates[] = {40, 10, 3, 1};
constexpr float kPeriods[] = {40, 20, 10, 2};
constexpr int kFewestStones = 5, kMostStones = 15;
constexpr float kStoneTurn = -120;
constexpr float kStoneSideways = 0.5f;

Vec2 fit(float x, float y) { return SceneManager::getInstance()->fitVec2XY(x, y); }

}  // namespace

void GameBackgroud::initBG(int n) {
  // The second remainder brings negative numbers into 0 to 4: -1 gives 4, and 7 gives 2.
  const int map = (n % kMaps + kMaps) % kMaps;
  setV(kNormalSpeed);
  setAngle(kHeading);
  setID(map);
  setType(kBackgroundType);
  setActionType(0);
  OrvoRef::setState(STATE_ACTIVE);

  removeAllChildren();
  _active.clear();
  _free.clear();
  // At zero every kind is due, so the next update spawns one round of each.
  _spawnTimers = {};
  // These are plain pointers to children that were just removed, so they must not outlive that
  // removal.
  _maps = {};
  const Size visible = Director::getInstance().getVisibleSize();
  const std::string folder = format("gamemap/map(%d)/", map);
  for (size_t i = 0; i < _maps.size(); ++i) {
    Sprite* picture = Sprite::create(folder + "map.jpg");
    if (!picture) break;  // logged by the texture cache
    picture->setScale(kMapScale);
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(
        {visible.width / 2, static_cast<float>(i) * picture->getContentSize().height * kMapScale});
    addChild(picture);
    _maps[i] = picture;
  }
  // Loaded here, so that a spawn formats no name and reads no file.
  const auto file = [](const std::string& name) { return findPicture(name, PictureSource::File); };
  _pictures[PICTURE_FAR] = file(folder + "bg1(0).webp");
  _pictures[PICTURE_NEAR] = file(folder + "bg2(0).webp");
  // The enum distances set how many files are read; createBG draws its picture numbers from
  // literal ranges that must match them.
  for (int i = 0; i < PICTURE_SIDE - PICTURE_STONE; ++i)
    _pictures[PICTURE_STONE + i] = file(folder + format("stone(%d).webp", i));
  for (int i = 0; i < PICTURES - PICTURE_SIDE; ++i)
    _pictures[PICTURE_SIDE + i] = file(folder + format("bg4(%d).webp", i));

  if (LayerColor* veil = LayerColor::create({0, 0, 0, kVeilAlpha})) {
    veil->setContentSize(visible);
    veil->setPosition({});
    addChild(veil, kVeilZ);
  }
}

void GameBackgroud::pause() {
  Layer::pause();
  for (const int tag : kPausedTags) {
    if (Node* child = getChildByTag(tag)) child->pause();
  }
}

void GameBackgroud::resume() {
  Layer::resume();
  for (const int tag : kPausedTags) {
    if (Node* child = getChildByTag(tag)) child->resume();
  }
}

void GameBackgroud::speedUp(float duration, float acceleration, const AccelerationEndCallback& callback) {
  setAtime(duration);
  setA(acceleration);
  accelerationEndCallback = callback;
}

bool GameBackgroud::isOutScene(Sprite* sprite) const {
  // Both tests are needed: a new decoration starts above the screen, where the first alone would
  // retire it at once.
  return !sprite->getBoundingBox().intersectsRect(SceneManager::getInstance()->getRatioRect()) &&
         sprite->getPosition().y < 0;
}

void GameBackgroud::onUpdate(float dt) {
  const Vec2 step = onRun(dt);
  // Going backwards, an erase shifts only entries already visited.
  for (size_t i = _active.size(); i-- > 0;) {
    Sprite* sprite = _active[i].get();
    if (isOutScene(sprite)) {
      // The free list takes over the reference before the sprite leaves its parent, which keeps
      // the raw pointer valid.
      _free.push_back(std::move(_active[i]));
      _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
      sprite->removeFromParent();
      continue;
    }
    const int kind = sprite->getTag();
    const float rate = kRates[kind - 1];
    // Stones drift left as they fall, by half their drop: a step.y of -30 moves one by (-5, -10).
    const Vec2 move = kind == DECORATION_STONE ? Vec2(kStoneSideways * step.y / rate, step.y / rate)
                                               : Vec2(step.x / rate, step.y / rate);
    sprite->setPosition(sprite->getPosition() + move);
  }
  scrollMaps(step.y);
  spawnDue();
  for (float& timer : _spawnTimers) timer -= dt;
}

float GameBackgroud::mapHeight() const {
  return _maps[0] ? _maps[0]->getContentSize().height * kMapScale : 0;
}

void GameBackgroud::scrollMaps(float dy) {
  Sprite* first = _maps[0];
  Sprite* second = _maps[1];
  if (!first || !second) return;
  const float height = mapHeight();
  const float firstY = first->getPosition().y + dy / kMapRate;
  const float secondY = second->getPosition().y + dy / kMapRate;
  // Whichever has left the bottom goes on top of the other; while both still show, the lower one
  // leads and the other stays exactly one picture above it.
  Sprite* lead = second;
  float leadY = secondY;
  // With height 2000, first at -1999, second at 1 and a move of -2, first ends at -2001 and is
  // out; second leads at -1 and first jumps to 1999.
  if (firstY + height <= 0) {
    lead = second;
  } else if (secondY + height <= 0) {
    lead = first;
    leadY = firstY;
  } else if (first->getPosition().y < second->getPosition().y) {
    lead = first;
    leadY = firstY;
  }
  Sprite* follower = lead == first ? second : first;
  lead->setPositionY(leadY);
  follower->setPositionY(leadY + height);
}

void GameBackgroud::spawnDue() {
  const float speed = getV();
  for (int kind = DECORATION_FAR; kind <= DECORATION_SIDE; ++kind) {
    // A speed change affects only the next period, as a running timer is not rescaled. At speed
    // 2000 the far piece comes after 40 * 1000 / 2000 = 20 seconds. An infinite timer stays
    // infinite when dt is taken off, until initBG zeroes it.
    float& timer = _spawnTimers[kind - 1];
    if (timer > 0) continue;
    // At no speed nothing comes any more.
    timer = speed > 0 ? kPeriods[kind - 1] * kNormalSpeed / speed : std::numeric_limits<float>::infinity();
    const int count = kind == DECORATION_STONE ? _random.range(kFewestStones, kMostStones) : 1;
    for (int i = 0; i < count; ++i) createBG(kind);
  }
}

Sprite* GameBackgroud::getFreeSprite() {
  RefPtr<Sprite> sprite;
  if (_free.empty()) {
    sprite = Sprite::create();
  } else {
    // Taken from the front, so the sprite retired longest ago is used first.
    sprite = std::move(_free.front());
    _free.erase(_free.begin());
  }
  _active.push_back(sprite);
  return sprite.get();
}

void GameBackgroud::createBG(int kind) {
  // Checked before a sprite is taken, because onUpdate indexes the rates by tag - 1 for every
  // active sprite.
  if (kind < DECORATION_FAR || kind > DECORATION_SIDE) return;
  Sprite* sprite = getFreeSprite();
  sprite->setTag(kind);
  // A reused sprite may still carry a stone's spin or a side piece's mirrored scale, so these are
  // reset for every kind.
  sprite->setRotation(0);
  sprite->setLocalZOrder(kind);
  sprite->setScale(kDecorationScale);
  sprite->actions().stopAll();
  const Size visible = Director::getInstance().getVisibleSize();
  const auto show = [sprite](const SpriteFrame& picture) { sprite->setSpriteFrame(picture); };
  switch (kind) {
    case DECORATION_FAR:
    case DECORATION_NEAR: {
      // The picture goes on before the position, which is worked out from its size.
      show(_pictures[kind == DECORATION_FAR ? PICTURE_FAR : PICTURE_NEAR]);
      const auto x = static_cast<float>(_random.range(0, 1080));
      sprite->setPosition(fit(x, visible.height + sprite->getBoundingBox().size.height));
      break;
    }
    case DECORATION_STONE: {
      show(_pictures[PICTURE_STONE + _random.range(0, 3)]);
      const float period = 0.5f + _random.unit();
      // The random period gives each stone its own spinning speed.
      sprite->runAction(act::repeatForever(act::rotateBy(period, kStoneTurn)));
      const auto x = static_cast<float>(_random.range(0, 400));
      const auto y = static_cast<float>(_random.range(0, 500));
      sprite->setPosition(fit(1080 + x, visible.height + y));
      break;
    }
    default: {
      const int side = _random.range(0, 1);
      const int picture = _random.range(0, 1);
      show(_pictures[PICTURE_SIDE + picture]);
      // The unscaled size, while the piece is shown at twice that: its height here is half the
      // shown height.
      const Size size = sprite->getContentSize();
      const float x = side == 0 ? size.width / 2 - 10 : getContentSize().width - size.width / 2;
      // Piece 0 is drawn for the left edge and piece 1 for the right: on the other edge it is mirrored.
      if (side != picture) sprite->setScaleX(-kDecorationScale);
      sprite->setPosition({x, visible.height + size.height});
      break;
    }
  }
  // The tag given here is what onUpdate reads back as the kind.
  addChild(sprite, kind, kind);
}

}  // namespace orvo
