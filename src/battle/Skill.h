#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace orvo {

// A frame animation played once that removes itself and then calls its completion.
class Skill : public engine::Sprite {
 public:
  using Callback = std::function<void()>;

  // Frames format % first ... first + count - 1, `delay` seconds each; the int is not used. With no
  // frame to show it ends as soon as it runs.
  static Skill* createAnimation(const std::string& format, int first, int count, float delay, int,
                                const Callback& done);

  virtual Callback getCallback() const { return _callback; }
  virtual void setCallback(const Callback& callback) { _callback = callback; }
  virtual void changeLaunchers(int) {}
  virtual void onUpdate(float) {}
  // Removes the skill, then calls the completion when there is one.
  virtual void onEnd();

 private:
  Callback _callback;
};

}  // namespace orvo
