#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A container, anchored at its lower left corner, that may clip what it holds.
class Panel : public Widget {
 public:
  static Panel* create() { return engine::create<Panel>(); }
  Panel() { setAnchorPoint({}); }

  bool isClippingEnabled() const { return _clipping; }
  void setClippingEnabled(bool enabled) { _clipping = enabled; }

 protected:
  bool clipsAway(const Vec2& worldPoint) const override {
    return _clipping && !containsWorldPoint(worldPoint);
  }

 private:
  bool _clipping = false;
};

}  // namespace engine::ui
