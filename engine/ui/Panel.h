#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A container, anchored at its lower left corner, that may clip what it holds and may be
// filled with a colour.
class Panel : public Widget {
 public:
  static Panel* create() { return engine::create<Panel>(); }
  Panel() { setAnchorPoint({}); }

  bool isClippingEnabled() const { return _clipping; }
  void setClippingEnabled(bool enabled) { _clipping = enabled; }
  // Transparent (the default) fills nothing.
  const Color4B& getBackGroundColor() const { return _background; }
  void setBackGroundColor(const Color4B& color) { _background = color; }

 protected:
  bool clipsAway(const Vec2& worldPoint) const override {
    return _clipping && !containsWorldPoint(worldPoint);
  }
  bool beginClip(Renderer& renderer, const AffineTransform& transform) override;
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  bool _clipping = false;
  Color4B _background{0, 0, 0, 0};
};

}  // namespace engine::ui
