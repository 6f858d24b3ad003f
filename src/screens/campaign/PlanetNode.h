#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"

namespace orvo {

// One planet of the map's carousel. Its angle on the ellipse (degrees) decides where it
// stands, how large it is and how clearly it shows; the front lies at 320 degrees.
class PlanetNode : public engine::Node {
 public:
  // The tag of the planet's layout root, which takes its opacity.
  static constexpr int kLayoutTag = 101;

  static PlanetNode* create() { return engine::create<PlanetNode>(); }

  // Loads the planet's layout and shows planet `index`; false when the layout cannot be loaded.
  bool initPlanet(int index);
  // Places the planet for that angle, which it keeps.
  void fitAngle(float angle);
  void moveAngle(float delta);
  // The turn that brings this planet to the front: to 320 or to -40, whichever is nearer.
  float countDifferAngle() const;
  static float fitScale(float angle);
  // Into 0..360, both ends included.
  static float convert360(float angle);

  using Node::setPosition;
  virtual void setPosition(float x, float y) { Node::setPosition(engine::Vec2(x, y)); }
  virtual float getAngle() const { return _angle; }
  virtual void setAngle(float degrees) { _angle = degrees; }
  // The planet's picture, which also takes its taps. Null until initPlanet.
  engine::ui::ImageView* getPlanetPanel() const { return _planetPanel; }

 private:
  float _angle = 0;
  engine::ui::ImageView* _planetPanel = nullptr;
};

}  // namespace orvo
