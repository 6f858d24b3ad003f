/*
 * Gives a RootNode its looks: a sprite, a frame animation or a skeleton as the body, plus a motion
 * streak and a blood bar. equipModel records the kind and hands the name to the matching loader;
 * each loader adds its new body as a child, and all but initSpriteFrame also take over its size as
 * the node's own. A skeleton can be set aside in _spareSkeleton, to be worn again later or let go.
 * The streak is added to the game model, not to this node, so it has to be moved, paused and
 * resumed separately.
 */
#include <utility>
#include <vector>

#include "battle/GameFactory.h"
#include "battle/GameModel.h"
#include "battle/RootNode.h"
#include "engine/base/Strings.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kModelZ = 1;
constexpr int kBloodBarZ = 2;

// Pads the split text to at least four fields, so that callers can index 0 to 3 whatever the text
// holds: "a*5" gives a, 5 and two empty fields. Further fields are kept.
std::vector<std::string> infoFields(const std::string& info) {
  std::vector<std::string> fields;
  GameFactory::split(info, "*", fields);
  fields.resize(std::max<size_t>(fields.size(), 4));
  return fields;
}

}  // namespace

// When a sprite is already there only its picture changes, and a file that does not load leaves
// the old picture in place.
void RootNode::initSprite(const std::string& file) {
  if (_spriteModel) {
    if (Texture* texture = TextureCache::getInstance().addImage(file)) {
      _spriteModel->setSpriteFrame(SpriteFrame::of(texture));
    }
  } else {
    _spriteModel = Sprite::create(file);
    if (!_spriteModel) return;
    addChild(_spriteModel, kModelZ);
  }
  setContentSize(_spriteModel->getContentSize());
  _spriteModel->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void RootNode::initPlistSprite(const std::string& frameName) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
  if (!sprite) return;
  _spriteModel = sprite;
  addChild(sprite, kModelZ);
  setContentSize(sprite->getContentSize());
  sprite->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void RootNode::initSpriteFrames(const std::string& info) {
  if (info.empty()) return;
  const std::vector<std::string> fields = infoFields(info);
  Sprite* sprite = GameFactory::getInstance()->createFrameAnimation(
      fields[0], leadingInt(fields[1]), leadingInt(fields[2]), leadingFloat(fields[3]), -1);
  if (!sprite) return;
  _spriteModel = sprite;
  addChild(sprite, kModelZ);
  setContentSize(sprite->getContentSize());
  sprite->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void RootNode::initSpine(const std::string& path) {
  if (SkeletonAnimation* skeleton = SkeletonAnimation::createNamed(path)) wearSpine(skeleton);
}

// The skeleton is placed at the node's anchor, where the sprites go to the centre: with a size of
// 100 by 80 and an anchor of (0.5, 0) it stands at (50, 0).
void RootNode::wearSpine(SkeletonAnimation* skeleton) {
  _spineAnimation = skeleton;
  addChild(skeleton, kModelZ);
  // Comes before the measuring, because the bounds read next, which become the node's size, are
  // those of the pose this zero-length step leaves.
  skeleton->update(0);
  setContentSize(skeleton->getSkeletonBounds().size);
  const Vec2& anchor = getAnchorPoint();
  skeleton->setPosition({getContentSize().width * anchor.x, getContentSize().height * anchor.y});
}

void RootNode::setSkeletonAside() {
  // The reference is taken before the removal, so the skeleton stays alive once it has no parent.
  _spareSkeleton = getSpineAnimation();
  if (_spareSkeleton) removeChild(_spareSkeleton.get(), false);
}

bool RootNode::wearSpareSkeleton(bool afresh) {
  // The local reference holds the skeleton between leaving the spare slot and becoming a child
  // again. The slot is empty from here on, so a second call returns false.
  const RefPtr<SkeletonAnimation> skeleton = std::exchange(_spareSkeleton, nullptr);
  if (!skeleton) return false;
  if (afresh) skeleton->restart();
  setResType(0);
  wearSpine(skeleton.get());
  return true;
}

// Lets the spare go only if it was loaded from this very file; otherwise it stays and the answer
// is false.
bool RootNode::dropSpareSkeleton(const std::string& file) {
  if (!_spareSkeleton || _spareSkeleton->getFile() != file) return false;
  _spareSkeleton = nullptr;
  return true;
}

void RootNode::initMotionStreak(const std::string& texture, const std::string& info) {
  const std::vector<std::string> fields = infoFields(info);
  MotionStreak* streak =
      MotionStreak::create(leadingFloat(fields[0]), leadingFloat(fields[1]), leadingFloat(fields[2]),
                           Color3B::WHITE, TextureCache::getInstance().addImage(texture));
  // The old streak leaves the game model before its pointer is overwritten; afterwards nothing
  // here could reach it.
  if (_motionStreakModel) _motionStreakModel->removeFromParent();
  _motionStreakModel = streak;
  if (_gameModel) _gameModel->addChild(streak, getLocalZOrder());
}

// An existing sprite only changes its frame, and an unknown frame name changes nothing. A new
// sprite keeps its default position and the node its content size.
void RootNode::initSpriteFrame(const std::string& frameName) {
  if (_spriteModel) {
    if (SpriteFrame frame = SpriteFrameCache::getInstance().getSpriteFrame(frameName)) {
      _spriteModel->setSpriteFrame(frame);
    }
    return;
  }
  _spriteModel = Sprite::createWithSpriteFrameName(frameName);
  if (_spriteModel) addChild(_spriteModel);
}

void RootNode::equipModel(const std::string& name, int kind) {
  // Stored before the loading, so the type changes even when the model cannot be loaded or the
  // kind is none of the three below.
  setResType(kind);
  switch (kind) {
    case 0:
      return initSpine(name);
    case 1:
      return initSprite(name);
    case 2:
      return initPlistSprite(name);
    default:
      return;
  }
}

void RootNode::initBloodBar(const Vec2& position, float scale) {
  initBloodBar(position, scale, nullptr, nullptr);
}

void RootNode::initBloodBar(const Vec2& position, float scale, ui::ImageView* keptBackground,
                            ui::LoadingBar* keptBar) {
  if (!SceneManager::getInstance()->IsPhysicsScene()) return;
  ui::ImageView* background = keptBackground;
  ui::LoadingBar* bar = keptBar;
  // Kept parts are reused only as a pair: if either is null, both are made new.
  if (!background || !bar) {
    background = ui::ImageView::create();
    background->loadTexture("blood(1).png", PictureSource::Frame);
    bar = ui::LoadingBar::create();
    bar->loadTexture("blood(0).png", PictureSource::Frame);
  }
  bar->setPercent(100);
  for (Node* part : {static_cast<Node*>(background), static_cast<Node*>(bar)}) {
    part->setPosition(position);
    part->setScale(scale);
    addChild(part, kBloodBarZ);
  }
  _bloodBG = background;
  _bloodBar = bar;
}

void RootNode::motionStreakVisibaleCallback() {
  if (_motionStreakModel) _motionStreakModel->setVisible(true);
}

}  // namespace orvo
