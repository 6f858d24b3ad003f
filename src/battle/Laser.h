#pragma once

#include <string>
#include <vector>

#include "battle/RootNode.h"
#include "engine/files/TmxMap.h"

namespace engine::ui {
class Panel;
}

namespace orvo {

// A beam owned by a laser launcher: a column of segments from the launcher upward along its
// rotation that damages what its body touches, every step. It may scroll or animate, home on an
// enemy and be cut short at the nearest thing it touches. Anchored at its bottom centre.
class Laser : public RootNode {
 public:
  Laser();

  void onUpdate(float dt) override;
  // mode 0 while touching, 1 on separation; no node resets the fit.
  void toFitTarget(RootNode* node, int mode, const engine::Vec2& point) override;
  using RootNode::setPosition;
  void setPosition(float x, float y) override { RootNode::setPosition(x, y); }
  void onRelease() override { RootNode::onRelease(); }
  void recycle() override { RootNode::recycle(); }
  void reuse() override { RootNode::reuse(); }
  void onDestroy() override { RootNode::onDestroy(); }
  // Stretched to reach the target; never to nothing.
  void rotateAndScaleTo(const RootNode* target) override;
  virtual void update(float) {}

  virtual int32_t getSpeed() const { return _speed; }
  virtual void setSpeed(int32_t speed) { _speed = speed; }
  virtual int32_t getLaserState() const { return _laserState; }
  virtual void setLaserState(int32_t state) { _laserState = state; }
  virtual bool getIsFixTarget() const { return _isFixTarget; }
  virtual void setIsFixTarget(bool fix) { _isFixTarget = fix; }
  virtual float getLength() const { return _length; }
  virtual void setLength(float length) { _length = length; }
  virtual float getDistance() const { return _distance; }
  virtual void setDistance(float distance) { _distance = distance; }

  // From the "Obj" group of the laser's map.
  void initLaser(const engine::TmxObjectGroup& properties);
  // Animated segments.
  void initLaser(int count, float distance, const std::string& format, int startFrame, int frameCount,
                 float delay);
  // Scrolling segments in a clip; kind 2 a sprite frame, 1 an image file.
  void initLaser(int count, float distance, float speed, int resourceKind, const std::string& resourceName);
  void moveCallback(engine::Node* node);
  void addElement(engine::Node*) {}
  void removeElement(engine::Node*) {}
  const std::vector<engine::Node*>& getSegments() const { return _segments; }
  engine::ui::Panel* getClip() const { return _clip; }

 private:
  // A hero-side laser's new target, at random among the enemies in reach.
  RootNode* findTarget();
  // The share of the full length that reaches the point, at least a hundredth.
  float fitTo(const engine::Vec2& point) const;
  // Cuts the beam at that share when it is shorter than now; the node becomes the target.
  void shortenTo(RootNode* node, float share);
  // The full length again, without a target.
  void resetFit();

  std::vector<engine::Node*> _segments;
  std::vector<engine::Node*> _spare;
  engine::ui::Panel* _clip = nullptr;
  int32_t _speed = 0;
  int32_t _laserState = 0;
  bool _isFixTarget = false;
  float _length = 0;
  float _distance = 0;
};

}  // namespace orvo
