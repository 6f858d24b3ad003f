/*
 * Runs the engine's physics world and a bare Chipmunk space side by side over the same moving
 * crowd, and reports the cost of one against the other. Crowd builds a body in both for each
 * member; move sets the node positions, the world steps from the nodes, and stepBare copies the
 * same positions into the bare space and steps that. After a warm-up the contact counts are
 * cleared and the two steps are timed separately, with allocations counted for the engine's step
 * alone.
 */
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/app/Director.h"
#include "engine/app/Shutdown.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "fight/AllocationCounter.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.01666f;
constexpr int kWarmUpSteps = 600;

// A battle's worth of bodies: bullets flying up through enemies, pickups falling, each with the
// shape, the side and the motion it has in a battle.
struct Crowd {
  enum Kind { Bullet, Enemy, Pickup };
  struct Member {
    Kind kind;
    Node* node;
    cpBody* bare;
  };

  explicit Crowd(Scene& scene) : _space(cpSpaceNew()) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    // Called in a step for a pair of touching shapes, so a lasting touch counts again in later
    // steps. Answering false makes Chipmunk ignore the collision for that step.
    handler->preSolveFunc = [](cpArbiter*, cpSpace*, cpDataPointer data) -> cpBool {
      ++*static_cast<int*>(data);
      return cpFalse;
    };
    // The space keeps the address of this member, so a Crowd must stay where it was built.
    handler->userData = &bareContacts;
    // Bullets leave from a wing that sways, as a launcher's do.
    wing = Node::create();
    scene.addChild(wing);
    // Ten rows of thirty: bullet 31 starts at x 36, y 190.
    for (int i = 0; i < 300; ++i) add(scene, Bullet, {float(i % 30) * 36, float(i / 30) * 190});
    for (int i = 0; i < 40; ++i) add(scene, Enemy, {60 + float(i % 10) * 100, 900 + float(i / 10) * 200});
    for (int i = 0; i < 50; ++i) add(scene, Pickup, {30 + float(i % 10) * 105, 200 + float(i / 10) * 300});
  }
  // Touches only the bare bodies, as the nodes may already have left the scene. Chipmunk's space
  // does not free what was added to it, so shapes go first, then their body, and the space last.
  ~Crowd() {
    for (const Member& member : members) {
      // Looks the shape up afresh after a removal, since shapes must not be removed while Chipmunk
      // walks the body's list.
      while (cpShape* shape = shapeOf(member.bare)) {
        cpSpaceRemoveShape(_space, shape);
        cpShapeFree(shape);
      }
      cpSpaceRemoveBody(_space, member.bare);
      cpBodyFree(member.bare);
    }
    cpSpaceFree(_space);
  }

  void add(Scene& scene, Kind kind, const Vec2& at) {
    Node* node = Node::create();
    node->setPosition(at);
    PhysicsBody* body = PhysicsBody::create();
    // Kinematic, so neither gravity nor contacts move it; its place comes from stepBare.
    cpBody* bare = cpBodyNewKinematic();
    cpSpaceAddBody(_space, bare);
    cpShape* shape;
    if (kind == Enemy) {
      std::vector<Vec2> hexagon;
      std::vector<cpVect> corners;
      for (int k = 0; k < 6; ++k) {
        // 1.0472 is a sixth of a turn in radians, so the corners lie on a circle of radius 50: k =
        // 0 gives (50, 0), k = 1 about (25, 43.3).
        hexagon.push_back({50 * std::cos(k * 1.0472f), 50 * std::sin(k * 1.0472f)});
        corners.push_back(cpv(hexagon.back().x, hexagon.back().y));
      }
      body->addShape(PhysicsShape::createPolygon(hexagon));
      shape = cpPolyShapeNew(bare, 6, corners.data(), cpTransformIdentity, 0);
      node->setRotation(180);
    } else if (kind == Bullet) {
      body->addShape(PhysicsShape::createPolygon({{-5, -15}, {5, -15}, {5, 15}, {-5, 15}}));
      shape = cpBoxShapeNew(bare, 10, 30, 0);
    } else {
      body->addShape(PhysicsShape::createCircle(30));
      shape = cpCircleShapeNew(bare, 30, cpvzero);
    }
    // Chipmunk skips pairs of the same non-zero group. Bullets and pickups share -4 and enemies
    // have -1, so only an enemy with a bullet or a pickup can make a contact.
    const int group = kind == Enemy ? -1 : -4;
    body->setGroup(group);
    cpShapeSetFilter(shape, cpShapeFilterNew(cpGroup(intptr_t(group)), CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
    cpSpaceAddShape(_space, shape);
    node->setPhysicsBody(body);
    (kind == Bullet ? wing : static_cast<Node*>(&scene))->addChild(node);
    members.push_back({kind, node, bare});
  }

  // Answers the last shape visited, or null when the body has none, which ends the destructor's
  // loop.
  static cpShape* shapeOf(cpBody* body) {
    cpShape* found = nullptr;
    cpBodyEachShape(
        body, [](cpBody*, cpShape* shape, void* out) { *static_cast<cpShape**>(out) = shape; }, &found);
    return found;
  }

  // The next step's positions.
  void move() {
    ++steps;
    wing->setPosition({20 * std::sin(steps * 0.05f), 0});
    for (const Member& member : members) {
      Vec2 p = member.node->getPosition();
      // Wraps at the top of the view: 1900 + 30 comes back as 10.
      if (member.kind == Bullet) p.y = std::fmod(p.y + 30, 1920);
      if (member.kind == Enemy) p.x += std::sin(steps * 0.02f + p.y) * 2;
      // Adding 1900 modulo 1920 is a fall of 20 that never goes below zero: 100 becomes 80, and 10
      // becomes 1910.
      if (member.kind == Pickup) p.y = std::fmod(p.y + 1900, 1920);
      member.node->setPosition(p);
      if (member.kind == Bullet) member.node->setRotation(float(steps % 360));
    }
  }

  // What the bare library does for the same bodies: take the positions, step.
  void stepBare() {
    for (const Member& member : members) {
      // World position, because a bullet's own position is relative to the swaying wing. The local
      // rotation is enough below, as neither the wing nor the scene is turned.
      const Vec2 p = member.node->getWorldPosition();
      cpBodySetPosition(member.bare, cpv(p.x, p.y));
      // Nodes turn clockwise in degrees and Chipmunk counter-clockwise in radians, hence the minus
      // sign.
      cpBodySetAngle(member.bare, -degreesToRadians(member.node->getRotation()));
    }
    cpSpaceStep(_space, kStep);
  }

  Node* wing;
  std::vector<Member> members;
  int steps = 0;
  int bareContacts = 0;

 private:
  cpSpace* _space;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The world's step against the bare library's, with the same shapes in the same run; the ratio
// is what the world's order, deferral and node following cost. Allocations are counted after a
// warm-up.
void PhysicsWorldStep(benchmark::State& state) {
  Director::getInstance().setView(View({1080, 1920}));
  Scene* scene = Scene::create();
  scene->initWithPhysics();
  Director::getInstance().runWithScene(scene);
  Director::getInstance().runFrame();
  PhysicsWorld& world = *scene->getPhysicsWorld();
  int contacts = 0;
  world.setContactListener(
      {nullptr, [&contacts](const PhysicsContact&) { return ++contacts, true; }, nullptr, nullptr});
  {
    // The inner block ends the crowd, and with it the bare space, before shutdown.
    Crowd crowd(*scene);
    for (int i = 0; i < kWarmUpSteps; ++i) {
      crowd.move();
      world.step(kStep);
      crowd.stepBare();
    }
    // Drops the warm-up's contacts, so that the averages cover the measured steps only.
    contacts = crowd.bareContacts = 0;
    uint64_t mallocs = 0, news = 0;
    Clock::duration ours{}, bare{};
    int steps = 0;
    for (auto _ : state) {
      crowd.move();
      // Read before the clock starts and again after it stops, which keeps the counter reads out
      // of the world's time.
      const uint64_t mallocsBefore = AllocationCounter::mallocs(), newsBefore = AllocationCounter::news();
      const auto start = Clock::now();
      world.step(kStep);
      const auto middle = Clock::now();
      // Taken before stepBare, so the bare library's allocations do not enter the figure.
      mallocs += AllocationCounter::mallocs() - mallocsBefore;
      news += AllocationCounter::news() - newsBefore;
      crowd.stepBare();
      const auto end = Clock::now();
      ours += middle - start;
      bare += end - middle;
      ++steps;
      // Only the world's step is reported as the iteration's time; move and stepBare are left out.
      state.SetIterationTime(seconds(middle - start));
    }
    const double perStep = steps ? 1.0 / steps : 0;
    state.counters["bodies"] = double(world.getBodies().size());
    state.counters["contacts_per_step"] = contacts * perStep;
    state.counters["bare_contacts_per_step"] = crowd.bareContacts * perStep;
    state.counters["bare_us"] = seconds(bare) * 1e6 * perStep;
    // Above 1 the world is slower than the bare library: 300 µs against 200 µs gives 1.5.
    state.counters["ratio_to_bare"] = seconds(bare) > 0 ? seconds(ours) / seconds(bare) : 0;
    state.counters["allocs_per_step"] = double(mallocs) * perStep;
    state.counters["news_per_step"] = double(news) * perStep;
    scene->removeAllChildren();
  }
  shutdown();
}
BENCHMARK(PhysicsWorldStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
