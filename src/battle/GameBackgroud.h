#pragma once

#include <array>
#include <vector>

#include "battle/OrvoRef.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace orvo {

// The battle's scrolling backdrop: a tall map picture shown twice that slides down and
// leapfrogs, and four kinds of decorations at their own rates, under a dark veil. Its OrvoRef
// speed is the scroll speed, straight down.
//
// A decoration that has passed the bottom goes to the free list and is taken again by the next
// spawn, and every picture is loaded once, with the map: once its decorations have all been
// made, a step allocates nothing but the spin of a new stone.
class GameBackgroud : public engine::Layer, public OrvoRef {
 public:
  // The decoration kinds, which are also their tags and local z orders.
  enum DECORATION_KIND : int { DECORATION_FAR = 1, DECORATION_NEAR, DECORATION_STONE, DECORATION_SIDE };

  void pause() override;
  void resume() override;
  // One step of the scroll and the decorations.
  void onUpdate(float dt) override;

  // Sets up the backdrop of map n % 5 at speed 1000.
  void initBG(int n);
  // An acceleration for that long; the callback runs once when it is over.
  void speedUp(float duration, float acceleration, const AccelerationEndCallback& callback);
  // 1000 / speed: how much longer than at normal speed the spawn periods are.
  float getTimeScale() const { return 1000 / getV(); }
  // Off the screen and below its bottom.
  bool isOutScene(engine::Sprite* sprite) const;
  // Spawns one decoration of the kind above the screen.
  void createBG(int kind);
  // A decoration sprite from the free list, or a new one, put in the active list.
  engine::Sprite* getFreeSprite();
  void createStones() {}

  const std::vector<engine::RefPtr<engine::Sprite>>& getActiveSprites() const { return _active; }
  const std::vector<engine::RefPtr<engine::Sprite>>& getFreeSprites() const { return _free; }
  engine::Sprite* getMapPicture(int index) const { return _maps[index]; }
  float getSpawnTimer(int kind) const { return _spawnTimers[kind - 1]; }

 private:
  // The decorations' pictures in one row: the far and the near piece, four stones, two side pieces.
  enum PICTURE : int {
    PICTURE_FAR,
    PICTURE_NEAR,
    PICTURE_STONE,
    PICTURE_SIDE = PICTURE_STONE + 4,
    PICTURES = PICTURE_SIDE + 2
  };

  // The picture height of the map pictures as shown.
  float mapHeight() const;
  void scrollMaps(float dy);
  void spawnDue();

  std::array<float, 4> _spawnTimers{};
  std::vector<engine::RefPtr<engine::Sprite>> _active;
  std::vector<engine::RefPtr<engine::Sprite>> _free;
  std::array<engine::Sprite*, 2> _maps{};
  std::array<engine::SpriteFrame, PICTURES> _pictures;
  engine::CosmeticRandom _random;
};

}  // namespace orvo
