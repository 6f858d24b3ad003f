#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace orvo {

// An explosion: frames from the frame cache played once, after which it removes itself.
class Bomb : public engine::Sprite {
 public:
  // Frames format % first ... first + count - 1, `delay` seconds each; the last int is not used.
  static Bomb* createAnimation(const std::string& format, int first, int count, float delay, int);

  virtual void changeLaunchers(int) {}
  virtual void onUpdate(float) {}
};

}  // namespace orvo
