#pragma once

#include <deque>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A fading trail behind the node's position, drawn as a band `stroke` wide in the node's
// colour, its texture laid across it.
class MotionStreak : public Node {
 public:
  struct Point {
    Vec2 position;
    float age;
  };

  // Points last `fadeSeconds` and lie at least `minSegment` apart.
  static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                              Texture* texture);
  void onEnter() override;

  // In the parent's space, oldest first.
  const std::deque<Point>& getTrail() const { return _trail; }
  float getStroke() const { return _stroke; }
  Texture* getTexture() const { return _texture.get(); }
  void reset() { _trail.clear(); }

 protected:
  void draw(Renderer& renderer, const AffineTransform& transform) override;

 private:
  void update(float dt);

  float _fadeSeconds = 0;
  float _minSegment = 0;
  float _stroke = 0;
  RefPtr<Texture> _texture;
  std::deque<Point> _trail;
};

}  // namespace engine
