/*
 * Builds an explosion around a single action, the frames followed by self-removal, which the bomb
 * holds on to so that replay can run it again.
 */
#include "battle/Bomb.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace orvo {

using namespace engine;

Bomb* Bomb::createAnimation(const std::string& format, int first, int count, float delay, int) {
  PoolVector<SpriteFrame> frames = findFrames(format, first, count);
  // Without a frame there is nothing to show.
  if (frames.empty()) return nullptr;
  auto* bomb = make<Bomb>();
  bomb->_firstFrame = frames.front();
  bomb->_frameCount = count;
  bomb->initWithSpriteFrame(frames.front());
  // The frames are moved away here, so the first one has to be copied out before this line.
  bomb->_play = act::sequence({act::animate(std::move(frames), delay), act::removeSelf()});
  bomb->runAction(bomb->_play.get());
  return bomb;
}

void Bomb::replay() {
  initWithSpriteFrame(_firstFrame);
  setScale(1);
  setRotation(0);
  runAction(_play.get());
}

}  // namespace orvo
