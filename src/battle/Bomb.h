#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace orvo {

// An explosion: frames from the frame cache played once, after which it removes itself.
class Bomb : public engine::Sprite {
 public:
  // Frames format % first ... first + count - 1, `delay` seconds each; the last int is not used.
  static Bomb* createAnimation(const std::string& format, int first, int count, float delay, int);

  // Plays again from its first frame, as it was made: once it has removed itself, an explosion
  // can serve the next one of its frames.
  void replay();
  int getFrameCount() const { return _frameCount; }

  virtual void changeLaunchers(int) {}
  virtual void onUpdate(float) {}

 private:
  engine::SpriteFrame _firstFrame;
  engine::RefPtr<engine::Action> _play;
  int _frameCount = 0;
};

}  // namespace orvo
