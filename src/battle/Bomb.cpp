#include "battle/Bomb.h"

#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace orvo {

using namespace engine;

Bomb* Bomb::createAnimation(const std::string& format, int first, int count, float delay, int) {
  std::vector<SpriteFrame> frames;
  for (int i = first; i < first + count; ++i) {
    SpriteFrame frame = findPicture(engine::format(format.c_str(), i), PictureSource::Frame);
    if (frame) frames.push_back(std::move(frame));
  }
  // Without a frame there is nothing to show.
  if (frames.empty()) return nullptr;
  auto* bomb = make<Bomb>();
  bomb->initWithSpriteFrame(frames.front());
  bomb->runAction(act::sequence({act::animate(std::move(frames), delay), act::removeSelf()}));
  return bomb;
}

}  // namespace orvo
