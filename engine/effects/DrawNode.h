#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Draws outlines for debugging: lines, closed polygons and circles, `lineWidth` units wide.
class DrawNode : public Node {
 public:
  struct Outline {
    std::vector<Vec2> points;
    // Non-zero for a circle around its one point.
    float radius;
    Color4F color;
  };

  static DrawNode* create(float lineWidth = 2) { return make<DrawNode>(lineWidth); }
  explicit DrawNode(float lineWidth) : _lineWidth(lineWidth) {}

  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color) { drawPolygon({from, to}, color); }
  void drawPolygon(std::vector<Vec2> points, const Color4F& color) {
    _outlines.push_back({std::move(points), 0, color});
  }
  void drawCircle(const Vec2& center, float radius, const Color4F& color) {
    _outlines.push_back({{center}, radius, color});
  }
  void clear() { _outlines.clear(); }

  float getLineWidth() const { return _lineWidth; }
  const std::vector<Outline>& getOutlines() const { return _outlines; }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  float _lineWidth;
  std::vector<Outline> _outlines;
};

}  // namespace engine
