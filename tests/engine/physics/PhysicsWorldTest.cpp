#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr float kStep = 1.f / 60;

// A scene with a world whose handlers write what they hear, by node name, into a log.
class PhysicsWorldTest : public testsupport::EngineTest {
 protected:
  PhysicsWorldTest() {
    scene->initWithPhysics();
    world().setContactListener({
        [this](const PhysicsContact& c) { return record("begin", c) && acceptBegin; },
        [this](const PhysicsContact& c) { return record("pre", c) && acceptPreSolve; },
        [this](const PhysicsContact& c) { record("post", c); },
        [this](const PhysicsContact& c) { record("separate", c); },
    });
  }

  // The scene's last separations come after this fixture has gone.
  ~PhysicsWorldTest() override { world().setContactListener({}); }

  PhysicsWorld& world() { return *scene->getPhysicsWorld(); }

  // A node of that name at the point, with a circle of its own (or a polygon of the points given).
  Node* body(const std::string& name, const Vec2& at, float radius, int group = 0, Node* parent = nullptr,
             std::vector<Vec2> polygon = {}) {
    Node* node = add({at, {}}, parent);
    node->setName(name);
    PhysicsBody* physics = PhysicsBody::create();
    physics->addShape(polygon.empty() ? PhysicsShape::createCircle(radius)
                                      : PhysicsShape::createPolygon(std::move(polygon)));
    physics->setGroup(group);
    node->setPhysicsBody(physics);
    return node;
  }

  bool record(const char* what, const PhysicsContact& contact) {
    const auto name = [](Node* node) { return node ? node->getName() : std::string("?"); };
    log.push_back(std::string(what) + " " + name(contact.getNodeA()) + " " + name(contact.getNodeB()));
    lastPoint = contact.point;
    if (onRecord) onRecord(contact);
    return true;
  }

  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  Vec2 lastPoint;
  bool acceptBegin = true;
  bool acceptPreSolve = true;
  std::function<void(const PhysicsContact&)> onRecord;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsWorldTest, SidesMeetByGroup) {
  // Enemy -1, hero -2, and -4 for bullets, lasers and pickups of either side.
  struct Case {
    int a, b;
    bool meet;
  };
  const Case cases[] = {{-1, -2, true},  {-1, -4, true},  {-2, -4, true}, {-1, -1, false},
                        {-2, -2, false}, {-4, -4, false}, {0, 0, true},   {0, -4, true}};
  for (const Case& c : cases) {
    Node* a = body("a", {500, 500}, 20, c.a);
    Node* b = body("b", {530, 500}, 20, c.b);
    world().step(kStep);
    const Log met{"begin a b", "pre a b", "post a b"};
    EXPECT_EQ(takeLog(), c.meet ? met : Log{}) << c.a << " " << c.b;
    a->removeFromParent();
    b->removeFromParent();
    takeLog();
  }
}

TEST_F(PhysicsWorldTest, APairBeginsOnceIsSolvedEveryStepAndSeparatesOnce) {
  Node* still = body("still", {500, 500}, 20);
  Node* mover = body("mover", {475, 500}, 10);
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin still mover", "pre still mover", "post still mover"}));
  EXPECT_AT(lastPoint, 480, 500);
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"pre still mover", "post still mover"}));
  mover->setPosition({400, 500});
  world().step(kStep);
  world().step(kStep);
  EXPECT_EQ(takeLog(), Log{"separate still mover"});
  EXPECT_EQ(world().getContactCount(), 0u);
  // A pre-solve that answers false skips only that step's post-solve.
  acceptPreSolve = false;
  mover->setPosition({500, 500});
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin still mover", "pre still mover"}));
  EXPECT_NE(still, nullptr);
}

TEST_F(PhysicsWorldTest, ABeginThatAnswersFalseIgnoresThePairUntilItSeparates) {
  body("a", {500, 500}, 20);
  Node* b = body("b", {510, 500}, 20);
  acceptBegin = false;
  world().step(kStep);
  world().step(kStep);
  EXPECT_EQ(takeLog(), Log{"begin a b"});
  b->setPosition({800, 500});
  world().step(kStep);
  EXPECT_EQ(takeLog(), Log{"separate a b"});
  acceptBegin = true;
  b->setPosition({510, 500});
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin a b", "pre a b", "post a b"}));
}

TEST_F(PhysicsWorldTest, ABodyTouchesWhereItsNodeIsDrawn) {
  // A box 40 x 10 in the node's own units, right of the anchor, under a parent turned 90
  // degrees clockwise and scaled by 2: in the world it hangs 80 down from the anchor, 20 wide.
  Node* parent = add({300, 1000, 0, 0});
  parent->setRotation(90);
  parent->setScale(2);
  Node* box = body("box", {0, 0}, 0, 0, parent, {{0, -5}, {40, -5}, {40, 5}, {0, 5}});
  box->setContentSize({20, 20});
  box->setAnchorPoint({0.5f, 0.5f});
  // The anchor of the box sits on the parent's origin.
  const Vec2 anchor = box->getWorldPosition();
  EXPECT_AT(anchor, 300, 1000);
  struct Probe {
    Vec2 at;
    bool touches;
  };
  const Probe probes[] = {{{300, 930}, true},  {{300, 925}, true},   {{300, 915}, false},
                          {{315, 960}, false}, {{300, 1020}, false}, {{270, 960}, false}};
  for (const Probe& probe : probes) {
    Node* dot = body("dot", probe.at, 3);
    world().step(kStep);
    EXPECT_EQ(!takeLog().empty(), probe.touches) << probe.at.x << ", " << probe.at.y;
    dot->removeFromParent();
    takeLog();
  }
  EXPECT_AT(box->getPhysicsBody()->getPosition(), 300, 1000);
}

TEST_F(PhysicsWorldTest, ABeamScaledDownInYStopsTouchingWhatLiesPastItsTip) {
  // A beam 400 long from its anchor upward, and an enemy at 300 along it.
  Node* beam = body("beam", {540, 200}, 0, -4, nullptr, {{-10, 0}, {10, 0}, {10, 400}, {-10, 400}});
  body("enemy", {540, 500}, 20, -1);
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin beam enemy", "pre beam enemy", "post beam enemy"}));
  beam->setScaleY(0.5f);  // the tip is now at 400
  world().step(kStep);
  EXPECT_EQ(takeLog(), Log{"separate beam enemy"});
  beam->setScaleY(1);
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin beam enemy", "pre beam enemy", "post beam enemy"}));
}

TEST_F(PhysicsWorldTest, LeavingInsideAHandlerWaitsForTheStepAndSeparatesOnce) {
  body("hero", {500, 500}, 40, -2);
  Node* first = body("first", {520, 500}, 10, -4);
  body("second", {480, 500}, 10, -4);
  onRecord = [&](const PhysicsContact& contact) {
    if (contact.getNodeB() == first && log.back().rfind("pre", 0) == 0) first->removeFromParent();
  };
  world().step(kStep);
  onRecord = nullptr;
  // "first" heard of its removal in its own pre-solve, yet the step went on with it.
  EXPECT_EQ(takeLog(), (Log{"begin hero first", "pre hero first", "post hero first", "begin hero second",
                            "pre hero second", "post hero second", "separate hero first"}));
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(world().getBodies().size(), 2u);
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"pre hero second", "post hero second"}));
}

TEST_F(PhysicsWorldTest, ATouchingBodyThatLeavesOutsideAStepSeparatesAtOnce) {
  Node* a = body("a", {500, 500}, 20);
  body("b", {510, 500}, 20);
  world().step(kStep);
  takeLog();
  // Replacing the body is a leave and a join.
  PhysicsBody* replacement = PhysicsBody::create();
  replacement->addShape(PhysicsShape::createCircle(5));
  a->setPhysicsBody(replacement);
  EXPECT_EQ(takeLog(), Log{"separate a b"});
  world().step(kStep);
  EXPECT_EQ(takeLog(), (Log{"begin b a", "pre b a", "post b a"}));
  a->setPhysicsBody(nullptr);
  EXPECT_EQ(takeLog(), Log{"separate b a"});
  EXPECT_EQ(world().getBodies().size(), 1u);
}

TEST_F(PhysicsWorldTest, TheSameRunCallsTheSameHandlersInTheSameOrder) {
  const auto run = [this] {
    for (int i = 0; i < 12; ++i)
      body("n" + std::to_string(i), {400.f + 15 * (i % 5), 400.f + 20 * (i / 5)}, 12, -(i % 3) - 1);
    for (int step = 0; step < 5; ++step) {
      for (const auto& child : Node::Children(scene->getChildren())) {
        child->setPosition(child->getPosition() + Vec2(step % 2 ? 7.f : -6.f, 3));
      }
      world().step(kStep);
    }
    scene->removeAllChildren();
    return takeLog();
  };
  const Log first = run();
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(run(), first);
}

// Crowds from sparse to packed, with shapes of every size, turned beams and strays far off:
// every pair that touches begins once, and no other.
TEST_F(PhysicsWorldTest, EveryTouchingPairOfACrowdIsFoundOnce) {
  struct Shape {
    Vec2 at;
    float radius;  // circles; a beam's half width
    float halfLength, turn;
    int group;
  };
  const auto name = [](size_t i) { return "s" + std::to_string(i); };
  // How far two shapes are apart (below 0: they overlap). A beam is a turned rectangle.
  const auto gap = [](const Shape& a, const Shape& b) {
    if (b.halfLength > 0) return std::numeric_limits<double>::infinity();  // beams never meet beams here
    const double dx = double(b.at.x) - a.at.x, dy = double(b.at.y) - a.at.y;
    if (a.halfLength == 0) return std::hypot(dx, dy) - (double(a.radius) + b.radius);
    const double turn = a.turn * 3.14159265358979 / 180, c = std::cos(turn), s = std::sin(turn);
    const double x = std::fabs(c * dx - s * dy) - a.halfLength, y = std::fabs(s * dx + c * dy) - a.radius;
    return std::hypot(std::max(x, 0.), std::max(y, 0.)) + std::min(std::max(x, y), 0.) - b.radius;
  };
  uint32_t seed = 7;
  const auto random = [&seed](float low, float high) {
    seed = seed * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (const float spread : {2000.f, 600.f, 150.f}) {
    std::vector<Shape> shapes;
    for (int i = 0; i < 160; ++i) {
      const bool beam = i % 9 == 0, huge = i % 37 == 0, stray = i % 41 == 0;
      Shape shape{{random(0, spread), random(0, spread * 1.5f)}, huge ? 300 : random(2, 40), 0, 0, -(i % 3)};
      if (stray) shape.at = {random(-9000, -5000), random(5000, 9000)};
      if (beam) shape = {shape.at, random(3, 10), random(50, 400), random(0, 360), -3};
      shapes.push_back(shape);
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
      const Shape& s = shapes[i];
      const std::vector<Vec2> beam{{-s.halfLength, -s.radius},
                                   {s.halfLength, -s.radius},
                                   {s.halfLength, s.radius},
                                   {-s.halfLength, s.radius}};
      Node* node =
          body(name(i), s.at, s.radius, s.group, nullptr, s.halfLength > 0 ? beam : std::vector<Vec2>{});
      node->setRotation(s.turn);
    }
    world().step(kStep);
    Log begun;
    for (const std::string& line : takeLog()) {
      if (line.rfind("begin ", 0) == 0) begun.push_back(line);
    }
    size_t touching = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
      for (size_t k = i + 1; k < shapes.size(); ++k) {
        const Shape &a = shapes[i], &b = shapes[k];
        if (a.group != 0 && a.group == b.group) continue;
        const double apart = a.halfLength > 0 ? gap(a, b) : gap(b, a);
        if (std::fabs(apart) < 1e-3) continue;  // too close to call
        const auto found = std::count(begun.begin(), begun.end(), "begin " + name(i) + " " + name(k));
        EXPECT_EQ(found, apart < 0 ? 1 : 0) << name(i) << " " << name(k) << " spread " << spread;
        touching += apart < 0;
      }
    }
    EXPECT_GT(touching, 10u) << spread;
    scene->removeAllChildren();
    takeLog();
  }
}

TEST_F(PhysicsWorldTest, ABodyFollowsItsNodeOnAndOffStage) {
  Node* holder = Node::create();
  Node* node = body("a", {100, 100}, 10, 0, holder);
  EXPECT_EQ(world().getBodies().size(), 0u);
  scene->addChild(holder);
  EXPECT_EQ(world().getBodies().size(), 1u);
  EXPECT_EQ(node->getPhysicsBody()->getWorld(), &world());
  holder->removeFromParent();
  EXPECT_EQ(world().getBodies().size(), 0u);
  EXPECT_EQ(node->getPhysicsBody()->getNode(), node);
}

// A node flung to a non-finite place (a division by zero in a script, say) must not take the
// world down: its body stays where it last was, the others go on meeting.
TEST_F(PhysicsWorldTest, ANodeAtANonFinitePlaceLeavesItsBodyWhereItWas) {
  body("a", {100, 100}, 10);
  body("b", {105, 100}, 10);
  Node* lost = body("lost", {500, 500}, 10);
  world().step(kStep);
  takeLog();
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    lost->setPosition({bad, 100});
    lost->setRotation(bad);
    world().step(kStep);
    EXPECT_EQ(takeLog(), (Log{"pre a b", "post a b"}));
  }
  EXPECT_TRUE(tookError("non-finite"));
  lost->setPosition({100, 100});
  lost->setRotation(0);
  world().step(kStep);
  const Log log = takeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "begin a lost"), log.end());
}

}  // namespace
