#pragma once

#include "battle/RootNode.h"
#include "engine/effects/SkeletonAnimation.h"

namespace orvo {

// A pickup: coins (kinds 0 to 3) that jump out of a destroyed enemy and fall off the bottom of
// the screen, and the other kinds, which drift and bounce off the screen's edges. Collecting one
// (state 7) destroys it and hands it to the battle model for its effect. Pooled; on the enemy
// side.
class Prop : public RootNode {
 public:
  Prop();

  using RootNode::setPosition;
  // Every kind but the coins turns back at the screen's edges.
  void setPosition(float x, float y) override;
  bool getIsTrack() const override { return _isTrack; }
  void setIsTrack(bool track) override { _isTrack = track; }
  void onUpdate(float dt) override;
  void onDestroy() override { RootNode::onDestroy(); }
  void recycle() override;
  void reuse() override { RootNode::reuse(); }
  void EndListener(int track) override { RootNode::EndListener(track); }
  bool isActive() const override { return getState() == STATE_ACTIVE; }

  virtual int32_t getScore() const { return _score; }
  virtual void setScore(int32_t score) { _score = score; }
  // Every state change of a pickup goes through here; 7 collects it.
  void setState(int32_t state) override;
  virtual void changeNormalAnimation();

  // Starts the pickup's life at the point, or where the screen is nearest to it: a coin jumps
  // out, then falls; another kind drifts off at once.
  void initPropInfo(const engine::Vec2& point);
  // The end of the jump: the prop moves by itself.
  void jumpCallback();
  // Moving about the screen and turning back at its edges.
  bool isDrifting() const { return isActive() && bounces(); }
  // Turns back at the edges no more: the pickup drifts off the screen, where it is finished.
  void letGo() { _letGo = true; }
  // Pickups are made again and again. One made again of the kind of its last life keeps the
  // skeleton and body it had then: its kit. True when the kit is of this kind; otherwise the
  // old kit is dropped, its body going back to the shape cache.
  bool takeKit(int kind);
  const std::string& getBodyName() const { return _bodyName; }
  void setBodyName(const std::string& name) { _bodyName = name; }
  void playAnimation();
  void playUseAnimation();
  void recover();
  bool speedUpCallback(float duration, float deceleration);
  bool speedDownCallback(float, float) { return true; }

 private:
  bool bounces() const;

  int32_t _score = 0;
  int _kitKind = -1;
  std::string _bodyName;
  bool _isTrack = false;
  bool _letGo = false;
};

}  // namespace orvo
