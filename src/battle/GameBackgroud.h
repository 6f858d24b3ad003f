#pragma once

#include <array>
#include <vector>

#include "battle/OrvoRef.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace orvo {

// The battle's scrolling backdrop: a tall map picture shown twice that slides down and
// leapfrogs, and four kinds of decorations at their own rates, under a dark veil. Its OrvoRef
// speed is the scroll speed.
class GameBackgroud : public engine::Layer, public OrvoRef {
 public:
  bool init() override;
  void pause() override;
  void resume() override;
  void onUpdate(float dt) override;

  // Map n % 5.
  void initBG(int n);
  void speedUp(float duration, float acceleration, const AccelerationEndCallback& callback);
  float getTimeScale() const { return 1000 / getV(); }
  bool isOutScene(engine::Sprite* sprite) const;
  void createBG(int kind);
  engine::Sprite* getFreeSprite();
  void createStones() {}

 private:
  std::array<float, 4> _spawnTimers{};
  std::vector<engine::RefPtr<engine::Sprite>> _active;
  std::vector<engine::RefPtr<engine::Sprite>> _free;
  std::array<engine::Sprite*, 2> _maps{};
};

}  // namespace orvo
