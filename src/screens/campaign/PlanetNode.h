#pragma once

#include "battle/RootNode.h"
#include "engine/ui/ImageView.h"

namespace orvo {

// One planet of the map's carousel. Its angle on the ellipse (degrees, the entity's angle)
// decides where it stands, how large it is and how clearly it shows; the front lies at 320
// degrees. Of the entity base it uses the node and the angle only.
class PlanetNode : public RootNode {
 public:
  // The tag of the planet's layout root, which takes its opacity.
  static constexpr int kLayoutTag = 101;

  static PlanetNode* create() { return engine::create<PlanetNode>(); }

  // Loads the planet's layout and shows planet `index`; false when the layout cannot be loaded.
  bool initPlanet(int index);
  // Places the planet for that angle, which it keeps.
  void fitAngle(float angle);
  void moveAngle(float delta);
  // The turn that brings this planet to the front: to 320 or to -40, whichever is nearer. The
  // entity's turn between two headings keeps its name beside it.
  using RootNode::countDifferAngle;
  float countDifferAngle() const;
  static float fitScale(float angle);
  // Into 0..360, both ends included.
  static float convert360(float angle);

  using RootNode::setPosition;
  // Only places the node.
  void setPosition(float x, float y) override { Node::setPosition(engine::Vec2(x, y)); }
  // The planet's picture, which also takes its taps. Null until initPlanet.
  engine::ui::ImageView* getPlanetPanel() const { return _planetPanel; }

 private:
  engine::ui::ImageView* _planetPanel = nullptr;
};

}  // namespace orvo
