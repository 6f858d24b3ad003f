/*
 * Steps a scrolling battle backdrop by hand and checks its two map pictures, the veil over them
 * and the decorations that spawn above the screen and slide down. The fixture holds the backdrop
 * itself and does not add it to a scene, so scroll() is what moves its time on. Decorations are
 * found by their tag; one that has passed the bottom goes from the active list to the free list,
 * where a later spawn takes it.
 */
#include <algorithm>

#include "battle/GameBackgroud.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using Kind = GameBackgroud::DECORATION_KIND;

constexpr float kStep = 1.f / 60;
constexpr int kSecond = 60;
constexpr float kMapHeight = 1760 * 1.5f;

// The backdrop of map 7 on a 1080 x 1920 screen, stepped by hand.
class GameBackgroudTest : public testsupport::GameTest {
 protected:
  GameBackgroudTest() {
    launchToStartPanel();
    backdrop = engine::create<GameBackgroud>();
    backdrop->initBG(7);
  }

  void scroll(int steps) {
    for (int i = 0; i < steps; ++i) backdrop->onUpdate(kStep);
  }
  std::vector<Sprite*> ofKind(int kind) const {
    std::vector<Sprite*> found;
    for (const RefPtr<Sprite>& sprite : backdrop->getActiveSprites()) {
      if (sprite->getTag() == kind) found.push_back(sprite.get());
    }
    return found;
  }
  // Whether the sprite shows that picture of the map, packed in its folder's sheet or not.
  static bool shows(const Sprite* sprite, const std::string& name) {
    // The folder is that of map 2, which map 7 becomes (7 % 5), so this does not fit a backdrop
    // set to another map. Pictures packed in one sheet share a texture, so the rectangle has to
    // match too; a picture that is not found counts as not shown.
    const SpriteFrame picture = findPicture("gamemap/map(2)/" + name, PictureSource::File);
    return picture && sprite->getTexture() == picture.texture.get() &&
           sprite->getTextureRect() == picture.rect;
  }

  RefPtr<GameBackgroud> backdrop;
};

TEST_F(GameBackgroudTest, AMapNumberPastFourShowsThatMapModuloFiveUnderAVeil) {
  EXPECT_EQ(backdrop->getID(), 2);
  EXPECT_EQ(backdrop->getV(), 1000);
  EXPECT_EQ(backdrop->getAngle(), 270);
  for (int i = 0; i < 2; ++i) {
    const Sprite* map = backdrop->getMapPicture(i);
    EXPECT_TRUE(shows(map, "map.jpg"));
    EXPECT_AT(map->getPosition(), 540, i * kMapHeight);
    EXPECT_EQ(map->getScaleX(), 1.5f);
  }
  const LayerColor* veil = nullptr;
  for (const auto& child : backdrop->getChildren()) {
    if (auto* layer = dynamic_cast<const LayerColor*>(child.get())) veil = layer;
  }
  ASSERT_NE(veil, nullptr);
  EXPECT_EQ(veil->getOpacity(), 150);
  EXPECT_EQ(veil->getColor(), Color3B::BLACK);
  EXPECT_EQ(veil->getLocalZOrder(), 5);
  EXPECT_EQ(veil->getContentSize(), Size(1080, 1920));
}

TEST_F(GameBackgroudTest, TheFirstStepSpawnsOneOfEachKindAndAHandfulOfStonesAboveTheScreen) {
  // Read before the first spawn, so that the comparison at the end covers the opening decorations
  // as well as the later ones.
  const uint64_t gameDraws = Random::getInstance().getDraws();
  scroll(1);
  for (const int kind : {Kind::DECORATION_FAR, Kind::DECORATION_NEAR, Kind::DECORATION_SIDE})
    EXPECT_EQ(ofKind(kind).size(), 1u) << kind;
  const std::vector<Sprite*> stones = ofKind(Kind::DECORATION_STONE);
  EXPECT_GE(stones.size(), 5u);
  EXPECT_LE(stones.size(), 15u);
  for (const Sprite* stone : stones) {
    EXPECT_GE(stone->getPosition().x, 1080 - 1);
    EXPECT_GE(stone->getPosition().y, 1920 - 6);
    EXPECT_EQ(stone->getScaleX(), 2);
    EXPECT_EQ(stone->getLocalZOrder(), Kind::DECORATION_STONE);
  }
  EXPECT_TRUE(shows(ofKind(Kind::DECORATION_FAR)[0], "bg1(0).webp"));
  EXPECT_TRUE(shows(ofKind(Kind::DECORATION_NEAR)[0], "bg2(0).webp"));
  const Sprite* side = ofKind(Kind::DECORATION_SIDE)[0];
  // Above the top by its own height, on one edge, mirrored unless it is the piece of that edge.
  EXPECT_NEAR(side->getPosition().y, 1920 + 360, 20);
  // bg4(0) belongs to the left edge and bg4(1) to the right. On the left, a positive scale means
  // bg4(0) and a mirrored one bg4(1); on the right it is the other way round.
  const bool left = side->getPosition().x < 540;
  EXPECT_TRUE(shows(side, left == (side->getScaleX() > 0) ? "bg4(0).webp" : "bg4(1).webp"));
  // Drawing them did not move the game's random numbers.
  scroll(10 * kSecond);
  EXPECT_EQ(Random::getInstance().getDraws(), gameDraws);
}

TEST_F(GameBackgroudTest, EachLayerSlidesAtItsOwnRateOfTheScrollSpeedAndSpawnsLessOftenWhenSlow) {
  for (const float speed : {1000.f, 200.f}) {
    // This has to start the spawn timers over: the second pass expects the far timer to run from
    // the 200 s of speed 200, not from what the first pass left.
    backdrop->initBG(0);
    backdrop->setV(speed);
    scroll(1);
    const Sprite* map = backdrop->getMapPicture(0);
    const Sprite* far = ofKind(Kind::DECORATION_FAR)[0];
    const Sprite* near = ofKind(Kind::DECORATION_NEAR)[0];
    const Sprite* stone = ofKind(Kind::DECORATION_STONE)[0];
    const Sprite* side = ofKind(Kind::DECORATION_SIDE)[0];
    const Vec2 mapAt = map->getPosition(), farAt = far->getPosition(), nearAt = near->getPosition(),
               stoneAt = stone->getPosition(), sideAt = side->getPosition();
    scroll(kSecond);
    const float v = speed;
    EXPECT_AT(map->getPosition() - mapAt, 0, -v / 20) << speed;
    EXPECT_AT(far->getPosition() - farAt, 0, -v / 40) << speed;
    EXPECT_AT(near->getPosition() - nearAt, 0, -v / 10) << speed;
    EXPECT_AT(stone->getPosition() - stoneAt, -v / 6, -v / 3) << speed;
    EXPECT_AT(side->getPosition() - sideAt, 0, -v) << speed;
    // What spawned in the first step comes again one period later.
    EXPECT_NEAR(backdrop->getSpawnTimer(Kind::DECORATION_FAR), 40 * 1000 / v - 61 * kStep, 0.01f) << speed;
    // The 61 steps are the spawning one and the 60 after it. At speed 1000 about 0.98 s of the 2 s
    // are left, at 200 about 8.98 s of 10 s.
    EXPECT_NEAR(backdrop->getSpawnTimer(Kind::DECORATION_SIDE), 2 * 1000 / v - 61 * kStep, 0.01f) << speed;
  }
}

TEST_F(GameBackgroudTest, ASprintShortensTheNextPeriodsAndLeavesTheRunningTimersAlone) {
  scroll(1);
  backdrop->setV(10000);
  scroll(1);
  EXPECT_NEAR(backdrop->getSpawnTimer(Kind::DECORATION_NEAR), 20 - 2 * kStep, 0.001f);
  EXPECT_NEAR(backdrop->getSpawnTimer(Kind::DECORATION_SIDE), 2 - 2 * kStep, 0.001f);
  // Each timer that runs out now starts the sprint's period: 4, 2, 1 and 0.2 s.
  scroll(2 * kSecond);
  EXPECT_GT(backdrop->getSpawnTimer(Kind::DECORATION_SIDE), 0);
  EXPECT_LE(backdrop->getSpawnTimer(Kind::DECORATION_SIDE), 0.2f);
  // The steps made by each check come to 122, 602, 1202 and 2402, two past the 2, 10, 20 and 40 s
  // begun at speed 1000, so each timer has just gone over to its sprint period when it is read.
  scroll(8 * kSecond);
  EXPECT_LE(backdrop->getSpawnTimer(Kind::DECORATION_STONE), 1);
  scroll(10 * kSecond);
  EXPECT_LE(backdrop->getSpawnTimer(Kind::DECORATION_NEAR), 2);
  scroll(20 * kSecond);
  EXPECT_LE(backdrop->getSpawnTimer(Kind::DECORATION_FAR), 4);
}

TEST_F(GameBackgroudTest, TheMapPicturesLeapfrogWithoutEverLeavingAGap) {
  backdrop->setV(10000);
  const Sprite* firstLower = backdrop->getMapPicture(0);
  int leaps = 0;
  const Sprite* lower = firstLower;
  for (int i = 0; i < 20 * kSecond; ++i) {
    scroll(1);
    const Sprite* a = backdrop->getMapPicture(0);
    const Sprite* b = backdrop->getMapPicture(1);
    const Sprite* below = a->getPosition().y < b->getPosition().y ? a : b;
    const Sprite* above = below == a ? b : a;
    ASSERT_NEAR(above->getPosition().y - below->getPosition().y, kMapHeight, 0.01f) << i;
    // With the lower picture's y above -2640 and at most 0, the pair starts at or below the bottom
    // edge and reaches past 2640, well over the screen's 1920.
    ASSERT_LE(below->getPosition().y, 0) << i;
    ASSERT_GT(below->getPosition().y + kMapHeight, 0) << i;
    // A leap shows as the other picture becoming the lower one. The 10000 units scrolled pass
    // 2640, 5280 and 7920 but not 10560, hence three.
    leaps += below != lower;
    lower = below;
  }
  // 500 units a second over a picture 2640 high.
  EXPECT_EQ(leaps, 3);
}

TEST_F(GameBackgroudTest, ADecorationIsTakenAgainOnlyOnceItHasPassedTheBottom) {
  scroll(1);
  Sprite* side = ofKind(Kind::DECORATION_SIDE)[0];
  // From 360 above the top at 1000 a second, and 360 below the bottom once gone: 2.64 s.
  scroll(2 * kSecond + 36);
  EXPECT_EQ(side->getParent(), backdrop.get());
  EXPECT_TRUE(std::none_of(backdrop->getFreeSprites().begin(), backdrop->getFreeSprites().end(),
                           [side](const RefPtr<Sprite>& free) { return free.get() == side; }));
  scroll(4);
  EXPECT_EQ(side->getParent(), nullptr);
  ASSERT_EQ(backdrop->getFreeSprites().size(), 1u);
  EXPECT_EQ(backdrop->getFreeSprites()[0].get(), side);
  // The next spawn, at 4 s, takes it.
  int waited = 0;
  // The free list empties in the step whose spawn takes the sprite. 161 steps have passed and 4 s
  // are 240, so about 80 remain; the limit ends the loop if no spawn comes.
  for (; waited < kSecond * 2 && !backdrop->getFreeSprites().empty(); ++waited) scroll(1);
  EXPECT_NEAR(waited, 2 * kSecond - 40, 2);
  EXPECT_EQ(side->getParent(), backdrop.get());
  EXPECT_TRUE(backdrop->getFreeSprites().empty());
}

}  // namespace
