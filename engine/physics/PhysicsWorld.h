#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;
class PhysicsBody;
class PhysicsShape;

// Two shapes that touch, or stopped touching. A is the shape that joined the world first.
struct PhysicsContact {
  PhysicsShape* shapeA = nullptr;
  PhysicsShape* shapeB = nullptr;
  // The first point of contact, in world space; (0, 0) on separation.
  Vec2 point;

  PhysicsBody* getBodyA() const;
  PhysicsBody* getBodyB() const;
  // Null when the body's node is gone.
  Node* getNodeA() const;
  Node* getNodeB() const;
};

// The world's one set of contact handlers, for every pair of shapes. An empty begin or
// pre-solve handler counts as answering true.
struct PhysicsContactListener {
  // The first step in which the pair touches. False ignores the pair, pre-solve and post-solve
  // included, until it has separated; its separation is still reported.
  std::function<bool(const PhysicsContact&)> onContactBegin;
  // Every step in which an accepted pair touches, the first one included. False ignores the
  // pair for this step: no post-solve.
  std::function<bool(const PhysicsContact&)> onContactPreSolve;
  // After a pre-solve that answered true.
  std::function<void(const PhysicsContact&)> onContactPostSolve;
  // Once, the first step the pair no longer touches, or when one of its shapes leaves the world.
  std::function<void(const PhysicsContact&)> onContactSeparate;
};

// A scene's 2D physics world, for finding out what touches what: bodies never move by physics.
//
// Rules:
// - It moves only when its owner calls step(); it never steps by itself.
// - A body is in the world while its node is on the stage of the world's scene. Bodies join in
//   the order their nodes come on stage; that order, and nothing else, orders the handlers, so
//   the same run gives the same calls.
// - Before each step every body takes its node's world position (its anchor point), rotation
//   and scale, through every parent; shapes are refitted when the scale or skew changed. A
//   circle is scaled by the square root of its area's scale.
// - In a step the handlers run after the bodies have moved: for each pair, in the order of its
//   shapes, begin, pre-solve and post-solve, or separate.
// - A body that joins, leaves or is replaced inside a handler or a step does so when the step
//   is over. A body that leaves while touching reports separate for each of its touching pairs
//   first, while its node can still be reached from the contact.
// - Handlers may be called outside step(), when a touching body leaves the world.
class PhysicsWorld {
 public:
  PhysicsWorld();
  // Bodies still in it leave without reports.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void setContactListener(PhysicsContactListener listener) { _listener = std::move(listener); }
  // Moves every body to its node, finds the pairs that touch and calls the handlers.
  void step(float dt);
  // True inside step() and inside handlers.
  bool isLocked() const { return _locks > 0; }
  // The bodies in the world, in no particular order.
  const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return _bodies; }
  // The pairs touching after the last step.
  size_t getContactCount() const { return _pairs.size(); }

  // For nodes. Joining twice, or leaving a world the body is not in, does nothing. `holdNode`
  // is kept alive until the body has left, so that its separations can reach it.
  void addBody(PhysicsBody* body);
  void removeBody(PhysicsBody* body, Node* holdNode);

  // What a shape may touch: shapes of another group, or of none, whose category its mask holds
  // and whose mask holds its category.
  struct Filter {
    int group;
    uint32_t category;
    uint32_t mask;
  };

 private:
  // A shape for the step: where it can be (its reach, a box around the circle the shape lies
  // in), and once the library has placed it, its exact box.
  struct Boxed {
    double left, bottom, right, top;
    double exactLeft, exactBottom, exactRight, exactTop;
    PhysicsShape* shape;
    bool placed;
  };
  // The shapes of one filter: boxes [first, end).
  struct Kind {
    Filter filter;
    size_t first, end;
  };
  // The boxes of one kind by the cells of a uniform grid that they reach; the shapes of another
  // kind, or of the same, look only at the cells they reach themselves.
  struct Grid {
    double left = 0, bottom = 0, cellsPerUnit = 0;
    int columns = 0, rows = 0;
    // Cell c holds entries [starts[c], starts[c + 1]), indexes into the boxes.
    std::vector<uint32_t> starts;
    std::vector<uint32_t> entries;
    std::vector<uint32_t> filled;
    int column(double x) const;
    int row(double y) const;
  };
  struct Touch {
    uint64_t key;
    PhysicsShape* a;
    PhysicsShape* b;
    Vec2 point;
  };
  struct Pair {
    uint64_t key;
    PhysicsShape* a;
    PhysicsShape* b;
    bool ignored;
  };
  struct Change {
    RefPtr<PhysicsBody> body;
    RefPtr<Node> node;
    bool joins;
  };
  class Lock;
  friend class Lock;

  void addNow(PhysicsBody* body);
  void removeNow(PhysicsBody* body);
  void followNodes();
  void findTouches();
  void gatherBoxes();
  void meet(size_t kind, size_t otherKind);
  void fillGrid(const Kind& kind);
  void meetInGrid(size_t box, bool sameKind);
  void consider(size_t box, size_t other);
  const Boxed& placed(size_t box);
  void collide(PhysicsShape* a, PhysicsShape* b);
  void dispatch();
  void touch(const Touch& touch, bool begins, Pair& pair);
  void separate(const Pair& pair);
  void applyChanges();

  PhysicsContactListener _listener;
  std::vector<RefPtr<PhysicsBody>> _bodies;
  uint32_t _serials = 0;
  int _locks = 0;
  // The shapes in the world, in no particular order; a shape that leaves empties its slot.
  std::vector<PhysicsShape*> _members;
  // Rebuilt every step, and kept for their room: the boxes in runs of one kind, the kinds, which
  // kind each member is of, and the grid of the kind being met.
  std::vector<Boxed> _boxes;
  std::vector<Kind> _kinds;
  std::vector<uint32_t> _kindOf;
  Grid _grid;
  // Sorted by key; both kept between steps so that stepping allocates nothing once warm.
  std::vector<Touch> _touches;
  std::vector<Pair> _pairs;
  std::vector<Pair> _nextPairs;
  std::vector<Change> _changes;
  std::vector<Change> _applying;
};

}  // namespace engine
