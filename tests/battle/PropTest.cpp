/*
 * Follows pickups from the drop to their return to the pool. The fixture brings the battle to its
 * running state, holds the waves and hides the hero, so nothing else touches a prop. A prop is
 * made by the factory, given its place by initPropInfo and then added to the model; the tests step
 * the battle and read its state, angle and position.
 */
#include "battle/GameFactory.h"
#include "battle/Prop.h"
#include "engine/actions/Actions.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;

constexpr int kSecond = 60;

class PropTest : public testsupport::BattleTest {
 protected:
  PropTest() {
    playUntilRunning();
    holdWaves();
    // Out of the way of the pickups, and never collecting them.
    hero().setPosition({100, 300});
    hero().setVisible(false);
  }

  static const Rect& screen() { return SceneManager::getInstance()->getRatioRect(); }
  static Prop* drop(int kind, const Vec2& at) {
    Prop* prop = GameFactory::getInstance()->producePropByID(kind);
    prop->initPropInfo(at);
    model().addRootNode(prop);
    return prop;
  }
  // The jump is an action under this tag, so finding none means that it is over or was never
  // started.
  static bool jumping(const Prop* prop) { return prop->actions().findByTag(TAG_SCRIPT_ACTION) != nullptr; }
};

TEST_F(PropTest, CoinsJumpOutThenFallAndTheOtherKindsDriftAtOnce) {
  struct Case {
    int kind, score;
    float scale;
    bool coin;
  };
  const Case cases[] = {{0, 10, 1, true},   {1, 50, 1, true}, {2, 100, 1, true},
                        {3, 5, 0.3f, true}, {4, 0, 1, false}, {7, 0, 1, false}};
  for (const Case& c : cases) {
    Prop* prop = drop(c.kind, {540, 1200});
    EXPECT_EQ(prop->getScore(), c.score) << c.kind;
    EXPECT_FLOAT_EQ(prop->getScaleX(), c.scale) << c.kind;
    EXPECT_EQ(jumping(prop), c.coin) << c.kind;
    EXPECT_EQ(prop->getState(), c.coin ? STATE_RESET : STATE_ACTIVE) << c.kind;
    if (!c.coin) {
      EXPECT_EQ(prop->getV(), 200) << c.kind;
      continue;
    }
    // 32 steps, a little over half a second, see the jump through to its end.
    step(kSecond / 2 + 2);
    EXPECT_FALSE(jumping(prop));
    EXPECT_EQ(prop->getState(), STATE_ACTIVE);
    EXPECT_EQ(prop->getAngle(), 270) << "falling";
    EXPECT_GE(prop->getV(), 800);
    EXPECT_LE(prop->getV(), 1800 + 80 * 2);
  }
}

TEST_F(PropTest, ADriftingPickupTurnsBackAtAnEdgeButNeverAlongIt) {
  struct Case {
    float heading;
    Vec2 at;
    float turned;
  };
  // Each pickup starts one unit inside the edge it heads for, so a single step reaches it. The
  // turn adds 80 degrees: 270 becomes 350.
  const Case cases[] = {{0, {screen().getMaxX() - 1, 960}, 80},
                        {90, {540, screen().getMaxY() - 1}, 170},
                        {180, {screen().getMinX() + 1, 960}, 270},
                        {270, {540, screen().getMinY() + 1}, 350}};
  for (const Case& c : cases) {
    Prop* prop = drop(7, c.at);
    prop->setAngle(c.heading);
    step();
    EXPECT_EQ(prop->getAngle(), c.turned) << c.heading;
    EXPECT_TRUE(screen().containsPoint(prop->getPosition())) << c.heading;
    EXPECT_EQ(prop->getState(), STATE_ACTIVE);
  }
}

// Dropped where the screen is nearest, never at the place of its last life.
TEST_F(PropTest, APickupDroppedOffTheScreenStartsOnItsEdge) {
  for (int kind : {3, 7}) {
    Prop* first = drop(kind, {700, 900});
    first->recycle();
    Prop* prop = GameFactory::getInstance()->producePropByID(kind);
    ASSERT_EQ(prop, first) << "the pool gives the same one back";
    // The height is brought down to the top edge while x stays 540; a place kept from the first
    // life would show as (700, 900).
    prop->initPropInfo({540, screen().getMaxY() + 400});
    EXPECT_AT(prop->getPosition(), 540, screen().getMaxY());
  }
}

TEST_F(PropTest, ACoinLeavingTheScreenIsFinishedOnlyOnceItsJumpIsOver) {
  Prop* coin = drop(3, {540, 100});
  // The handle gives null once the coin's life is over, so the raw pointer need not be read after
  // that.
  const EntityHandle handle(coin);
  // It comes out below the screen while it still jumps.
  coin->setPosition({540, -300});
  step(10);
  ASSERT_TRUE(jumping(coin));
  EXPECT_EQ(coin->getState(), STATE_RESET);
  step(kSecond);
  EXPECT_EQ(handle.get(), nullptr) << "finished and given back";
}

TEST_F(PropTest, CollectingAPickupDestroysItAndGivesItsEffectAtOnce) {
  hero().setVisible(true);
  // Starting at half leaves room for the heal of a tenth, which the maximum would otherwise cut
  // short.
  const int64_t hp = hero().getHpAll() / 2;
  hero().setHp(hp);
  Prop* supply = drop(9, {540, 1200});
  supply->setState(STATE_COLLECTED);
  EXPECT_EQ(supply->getState(), STATE_DESTROYED);
  EXPECT_EQ(hero().getHp(), hp + hero().getHpAll() / 10);
}

}  // namespace
