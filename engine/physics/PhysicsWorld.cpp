#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Shapes of one non-zero group never touch; nor do shapes whose categories the other's mask
// leaves out.
bool mayTouch(const PhysicsWorld::Filter& a, const PhysicsWorld::Filter& b) {
  if (a.group != 0 && a.group == b.group) return false;
  return (a.category & b.mask) && (b.category & a.mask);
}

// The order of the boxes: by filter (group, category, mask), then left edge.
bool boxedBefore(const PhysicsWorld::Filter& lf, double lLeft, const PhysicsWorld::Filter& rf, double rLeft) {
  if (lf.group != rf.group) return lf.group < rf.group;
  if (lf.category != rf.category) return lf.category < rf.category;
  if (lf.mask != rf.mask) return lf.mask < rf.mask;
  return lLeft < rLeft;
}

bool overlapUpright(double bottom, double top, double otherBottom, double otherTop) {
  return bottom <= otherTop && otherBottom <= top;
}

}  // namespace

PhysicsBody* PhysicsContact::getBodyA() const { return shapeA ? shapeA->getBody() : nullptr; }
PhysicsBody* PhysicsContact::getBodyB() const { return shapeB ? shapeB->getBody() : nullptr; }
Node* PhysicsContact::getNodeA() const { return getBodyA() ? getBodyA()->getNode() : nullptr; }
Node* PhysicsContact::getNodeB() const { return getBodyB() ? getBodyB()->getNode() : nullptr; }

// Holds changes of membership back until the outermost step or handler call is over.
class PhysicsWorld::Lock {
 public:
  explicit Lock(PhysicsWorld& world) : _world(world) { ++_world._locks; }
  ~Lock() {
    if (--_world._locks == 0) _world.applyChanges();
  }

 private:
  PhysicsWorld& _world;
};

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
  for (const auto& body : _bodies) {
    body->_inSpace = false;
    if (body->_world == this) body->_world = nullptr;
  }
  for (const Change& change : _changes) {
    if (change.body->_world == this) change.body->_world = nullptr;
  }
}

void PhysicsWorld::addBody(PhysicsBody* body) {
  if (!body || body->_world == this) return;
  if (body->_world) return logError("PhysicsWorld: a body cannot be in two worlds");
  body->_world = this;
  if (isLocked()) {
    _changes.push_back({body, nullptr, true});
  } else {
    addNow(body);
  }
}

void PhysicsWorld::removeBody(PhysicsBody* body, Node* holdNode) {
  if (!body || body->_world != this) return;
  body->_world = nullptr;
  if (isLocked()) {
    _changes.push_back({body, holdNode, false});
  } else {
    removeNow(body);
  }
}

void PhysicsWorld::addNow(PhysicsBody* body) {
  // It may have left again before its turn came.
  if (body->_inSpace || body->_world != this) return;
  for (const auto& shape : body->getShapes()) {
    shape->_serial = ++_serials;
    shape->_boxSlot = _boxes.size();
    _boxes.push_back({{}, 0, 0, 0, 0, shape.get()});
  }
  body->_inSpace = true;
  body->_slot = _bodies.size();
  _bodies.emplace_back(body);
}

void PhysicsWorld::removeNow(PhysicsBody* body) {
  const RefPtr<PhysicsBody> keepAlive(body);
  if (body->_inSpace) {
    {
      const Lock lock(*this);
      const auto ofBody = [body](const Pair& pair) { return pair.a->_body == body || pair.b->_body == body; };
      for (const Pair& pair : _pairs) {
        if (ofBody(pair)) separate(pair);
      }
      _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(), ofBody), _pairs.end());
      body->_inSpace = false;
      for (const auto& shape : body->getShapes()) {
        if (shape->_boxSlot < _boxes.size() && _boxes[shape->_boxSlot].shape == shape.get())
          _boxes[shape->_boxSlot].shape = nullptr;
        shape->_boxSlot = SIZE_MAX;
      }
      // The last body takes its place: the contacts' order rests on the shapes' serials alone.
      const size_t slot = body->_slot;
      if (slot + 1 != _bodies.size()) {
        _bodies[slot] = std::move(_bodies.back());
        _bodies[slot]->_slot = slot;
      }
      _bodies.pop_back();
    }
  }
  // A node that has let go of the body is forgotten only now, after its last reports.
  if (body->_node && body->_node->getPhysicsBody() != body) body->_node = nullptr;
}

// Bodies never move by physics: the step's length changes nothing.
void PhysicsWorld::step(float) {
  if (isLocked()) return logError("PhysicsWorld::step called from inside a step");
  const Lock lock(*this);
  followNodes();
  findTouches();
  std::sort(_touches.begin(), _touches.end(), [](const Touch& l, const Touch& r) { return l.key < r.key; });
  dispatch();
}

void PhysicsWorld::followNodes() {
  for (const auto& body : _bodies) {
    const Node* node = body->_node;
    if (!node) continue;
    const Vec2& anchor = node->getAnchorPoint();
    const Size& size = node->getContentSize();
    body->follow(node->getNodeToWorldTransform(), {anchor.x * size.width, anchor.y * size.height});
  }
}

// The library only tells whether two shapes touch; which pairs are worth asking about is found
// here. Boxes are sorted by filter (group, category and mask) and then left edge, and each pair
// of filters that lets its shapes touch is swept along x: pairs that can never touch, such as
// the shapes of one group, are never looked at. The touches are ordered by their shapes' serials
// afterwards, as the handlers are.
void PhysicsWorld::findTouches() {
  _touches.clear();
  sortBoxes();
  for (size_t first = 0; first < _boxes.size();) {
    const size_t end = filterEnd(first);
    const Filter& filter = _boxes[first].filter;
    if (mayTouch(filter, filter)) sweepWithin(first, end);
    for (size_t other = end; other < _boxes.size();) {
      const size_t otherEnd = filterEnd(other);
      if (mayTouch(filter, _boxes[other].filter)) sweep(first, end, other, otherEnd);
      other = otherEnd;
    }
    first = end;
  }
}

namespace {

// Puts nearly sorted items in order by insertion, which costs a pass when few are out of place.
// Once the moves pass a few per item (a busy screen's shots crossing by the thousand) the library
// sort finishes the work instead, so that the cost never grows past its own.
template <typename Item, typename Less>
void sortNearlySorted(Item* items, size_t count, const Less& less) {
  const size_t mostMoves = 4 * count + 64;
  size_t moves = 0;
  for (size_t i = 1; i < count; ++i) {
    if (!less(items[i], items[i - 1])) continue;
    const Item item = items[i];
    size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
    moves += i - j;
    if (moves > mostMoves) return std::sort(items, items + count, less);
  }
}

}  // namespace

// Each box is taken as its shape stands now, in the order of the last step: nearly sorted
// already. The order of boxes of equal keys does not matter: the touches are ordered by their
// shapes afterwards.
void PhysicsWorld::sortBoxes() {
  // The boxes of the last step come first, nearly in order; the shapes added since follow.
  size_t kept = 0, keptSorted = 0;
  for (size_t i = 0; i < _boxes.size(); ++i) {
    PhysicsShape* shape = _boxes[i].shape;
    if (!shape) continue;
    const AffineTransform& p = shape->getBody()->_placement;
    const cpBB box = cpShapeUpdate(shape->_shape, cpTransform{p.a, p.b, p.c, p.d, p.tx, p.ty});
    const Filter filter{shape->getGroup(), shape->getCategoryBitmask(), shape->getContactTestBitmask()};
    _boxes[kept++] = {filter, box.l, box.b, box.r, box.t, shape};
    if (i < _sortedBoxes) keptSorted = kept;
  }
  _boxes.resize(kept);
  const auto before = [](const Boxed& l, const Boxed& r) {
    return boxedBefore(l.filter, l.left, r.filter, r.left);
  };
  sortNearlySorted(_boxes.data(), keptSorted, before);
  if (keptSorted < kept) {
    // The new ones, sorted apart, are merged in: a new shot costs no walk through the others.
    std::sort(_boxes.begin() + static_cast<std::ptrdiff_t>(keptSorted), _boxes.end(), before);
    _mergedBoxes.resize(kept);
    std::merge(_boxes.begin(), _boxes.begin() + static_cast<std::ptrdiff_t>(keptSorted),
               _boxes.begin() + static_cast<std::ptrdiff_t>(keptSorted), _boxes.end(), _mergedBoxes.begin(),
               before);
    _boxes.swap(_mergedBoxes);
  }
  _sortedBoxes = kept;
  for (size_t i = 0; i < _boxes.size(); ++i) _boxes[i].shape->_boxSlot = i;
}

size_t PhysicsWorld::filterEnd(size_t first) const {
  const Filter& filter = _boxes[first].filter;
  const auto same = [&filter](const Filter& other) {
    return other.group == filter.group && other.category == filter.category && other.mask == filter.mask;
  };
  size_t end = first;
  while (end < _boxes.size() && same(_boxes[end].filter)) ++end;
  return end;
}

void PhysicsWorld::sweep(size_t firstA, size_t endA, size_t firstB, size_t endB) {
  // Whichever box starts further left next is tested against the boxes of the other filter that
  // start before it ends: each overlapping pair is met once.
  size_t a = firstA, b = firstB;
  while (a < endA && b < endB) {
    const bool fromA = _boxes[a].left <= _boxes[b].left;
    const Boxed& box = _boxes[fromA ? a++ : b++];
    for (size_t k = fromA ? b : a, end = fromA ? endB : endA; k < end && _boxes[k].left <= box.right; ++k) {
      if (overlapUpright(box.bottom, box.top, _boxes[k].bottom, _boxes[k].top))
        collide(box.shape, _boxes[k].shape);
    }
  }
}

void PhysicsWorld::sweepWithin(size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) {
    const Boxed& box = _boxes[i];
    for (size_t k = i + 1; k < end && _boxes[k].left <= box.right; ++k) {
      if (overlapUpright(box.bottom, box.top, _boxes[k].bottom, _boxes[k].top))
        collide(box.shape, _boxes[k].shape);
    }
  }
}

void PhysicsWorld::collide(PhysicsShape* a, PhysicsShape* b) {
  if (a->getBody() == b->getBody()) return;
  if (b->_serial < a->_serial) std::swap(a, b);
  const cpContactPointSet contacts = cpShapesCollide(a->_shape, b->_shape);
  if (contacts.count <= 0) return;
  const cpVect point = contacts.points[0].pointA;
  _touches.push_back({uint64_t(a->_serial) << 32 | b->_serial,
                      a,
                      b,
                      {static_cast<float>(point.x), static_cast<float>(point.y)}});
}

void PhysicsWorld::dispatch() {
  // Both lists are sorted by key: a merge finds the pairs that begin, go on and end.
  _nextPairs.clear();
  size_t p = 0, t = 0;
  while (p < _pairs.size() || t < _touches.size()) {
    if (t == _touches.size() || (p < _pairs.size() && _pairs[p].key < _touches[t].key)) {
      separate(_pairs[p++]);
    } else if (p == _pairs.size() || _touches[t].key < _pairs[p].key) {
      Pair pair{_touches[t].key, _touches[t].a, _touches[t].b, false};
      touch(_touches[t++], true, pair);
      _nextPairs.push_back(pair);
    } else {
      touch(_touches[t++], false, _pairs[p]);
      _nextPairs.push_back(_pairs[p++]);
    }
  }
  _pairs.swap(_nextPairs);
}

void PhysicsWorld::touch(const Touch& touch, bool begins, Pair& pair) {
  const PhysicsContact contact{touch.a, touch.b, touch.point};
  if (begins && _listener.onContactBegin) pair.ignored = !_listener.onContactBegin(contact);
  if (pair.ignored) return;
  if (_listener.onContactPreSolve && !_listener.onContactPreSolve(contact)) return;
  if (_listener.onContactPostSolve) _listener.onContactPostSolve(contact);
}

void PhysicsWorld::separate(const Pair& pair) {
  if (_listener.onContactSeparate) _listener.onContactSeparate({pair.a, pair.b, {}});
}

void PhysicsWorld::applyChanges() {
  while (!_changes.empty()) {
    _applying.swap(_changes);
    ++_locks;
    for (const Change& change : _applying)
      change.joins ? addNow(change.body.get()) : removeNow(change.body.get());
    --_locks;
    // Releasing held nodes may free them, which may ask for more changes.
    _applying.clear();
  }
}

}  // namespace engine
