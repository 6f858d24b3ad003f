#pragma once

#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar filled to a percentage.
class LoadingBar : public Widget {
 public:
  static LoadingBar* create() { return engine::create<LoadingBar>(); }

  float getPercent() const { return _percent; }
  // Clamped to 0..100.
  void setPercent(float percent) { _percent = std::clamp(percent, 0.f, 100.f); }

 private:
  float _percent = 0;
};

}  // namespace engine::ui
