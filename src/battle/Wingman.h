#pragma once

#include "battle/QNPlane.h"

namespace orvo {

// One of the hero's pair of wingmen: a plane with launchers of its own that follows the hero.
class Wingman : public QNPlane {
 public:
  Wingman();

  using RootNode::setPosition;
  void setPosition(float x, float y) override { QNPlane::setPosition(x, y); }
  void onUpdate(float dt) override { QNPlane::onUpdate(dt); }
  void changeMaxAnimation() override;
  void changeNormalAnimation() override;

  // Kept with its accessors; the battle does not read it.
  virtual engine::Rect getActiveRect() const { return _activeRect; }
  virtual void setActiveRect(const engine::Rect& rect) { _activeRect = rect; }
  virtual void changeLaunchers(int) {}

  // A glide to the point over 0.2 s.
  void ajustPosition(const engine::Vec2& point);
  // A move to the point over 0.3 s, shown or not.
  void doShow(bool show, const engine::Vec2& point);

 private:
  engine::Rect _activeRect;
};

}  // namespace orvo
