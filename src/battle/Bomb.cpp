#include "battle/Bomb.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace orvo {

using namespace engine;

Bomb* Bomb::createAnimation(const std::string& format, int first, int count, float delay, int) {
  std::vector<SpriteFrame> frames = findFrames(format, first, count);
  // Without a frame there is nothing to show.
  if (frames.empty()) return nullptr;
  auto* bomb = make<Bomb>();
  bomb->initWithSpriteFrame(frames.front());
  bomb->runAction(act::sequence({act::animate(std::move(frames), delay), act::removeSelf()}));
  return bomb;
}

}  // namespace orvo
