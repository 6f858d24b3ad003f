#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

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

bool sameFilter(const PhysicsWorld::Filter& a, const PhysicsWorld::Filter& b) {
  return a.group == b.group && a.category == b.category && a.mask == b.mask;
}

bool overlap(double left, double bottom, double right, double top, double otherLeft, double otherBottom,
             double otherRight, double otherTop) {
  return left <= otherRight && otherLeft <= right && bottom <= otherTop && otherBottom <= top;
}

// Two kinds are met box by box when one of them has no more shapes than this, or when there are
// no more pairs than the next; a grid costs more than that to fill.
constexpr size_t kFewShapes = 8;
constexpr size_t kFewPairs = 512;
// A grid's cells: about as large as its boxes, but never more than this many.
constexpr int kMostCellsASide = 64;
constexpr double kMostCells = 1024;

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
    shape->_memberSlot = _members.size();
    _members.push_back(shape.get());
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
        if (shape->_memberSlot < _members.size() && _members[shape->_memberSlot] == shape.get())
          _members[shape->_memberSlot] = nullptr;
        shape->_memberSlot = SIZE_MAX;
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
// here. Shapes are taken by kind (group, category and mask), and each pair of kinds that lets
// its shapes touch is met: pairs that can never touch, such as the shapes of one group, are
// never looked at. Few shapes are met one by one, more through a uniform grid, so that a busy
// screen costs each shape about what a quiet one does. Only shapes whose reach meets another's
// are placed by the library, and those whose exact boxes overlap are asked about: the same pairs
// whichever way they were found. The touches are ordered by their shapes' serials afterwards,
// as the handlers are.
void PhysicsWorld::findTouches() {
  _touches.clear();
  gatherBoxes();
  for (size_t kind = 0; kind < _kinds.size(); ++kind) {
    for (size_t other = kind; other < _kinds.size(); ++other) {
      if (mayTouch(_kinds[kind].filter, _kinds[other].filter)) meet(kind, other);
    }
  }
}

// Drops the members that left, then boxes each shape's reach where its body stands now, in runs
// of one kind.
void PhysicsWorld::gatherBoxes() {
  _kinds.clear();
  _kindOf.clear();
  size_t kept = 0, kind = 0;
  for (PhysicsShape* shape : _members) {
    if (!shape) continue;
    shape->_memberSlot = kept;
    _members[kept++] = shape;
    const Filter filter{shape->getGroup(), shape->getCategoryBitmask(), shape->getContactTestBitmask()};
    // Shapes of a kind tend to follow one another: the last kind is tried first.
    if (kind >= _kinds.size() || !sameFilter(_kinds[kind].filter, filter)) {
      kind = 0;
      while (kind < _kinds.size() && !sameFilter(_kinds[kind].filter, filter)) ++kind;
      if (kind == _kinds.size()) _kinds.push_back({filter, 0, 0});
    }
    ++_kinds[kind].end;
    _kindOf.push_back(static_cast<uint32_t>(kind));
  }
  _members.resize(kept);
  size_t first = 0;
  for (Kind& each : _kinds) {
    const size_t count = each.end;
    each.first = each.end = first;
    first += count;
  }
  _boxes.resize(kept);
  for (size_t i = 0; i < kept; ++i) {
    PhysicsShape* shape = _members[i];
    const AffineTransform& p = shape->getBody()->_placement;
    const double x = p.a * shape->_reachX + p.c * shape->_reachY + p.tx;
    const double y = p.b * shape->_reachX + p.d * shape->_reachY + p.ty;
    // Room for rounding, and for a turn whose sine and cosine are a float's width off length one.
    const double reach = shape->_reach * (1 + 1e-6) + 1e-6 * (1 + std::fabs(x) + std::fabs(y));
    _boxes[_kinds[_kindOf[i]].end++] = {x - reach, y - reach, x + reach, y + reach, 0, 0, 0, 0, shape, false};
  }
}

void PhysicsWorld::meet(size_t kindIndex, size_t otherIndex) {
  const Kind& kind = _kinds[kindIndex];
  const Kind& other = _kinds[otherIndex];
  const size_t count = kind.end - kind.first, otherCount = other.end - other.first;
  if (kindIndex == otherIndex) {
    if (count * count <= 2 * kFewPairs) {
      for (size_t i = kind.first; i < kind.end; ++i) {
        for (size_t k = i + 1; k < kind.end; ++k) consider(i, k);
      }
      return;
    }
    fillGrid(kind);
    for (size_t i = kind.first; i < kind.end; ++i) meetInGrid(i, true);
    return;
  }
  if (std::min(count, otherCount) <= kFewShapes || count * otherCount <= kFewPairs) {
    for (size_t i = kind.first; i < kind.end; ++i) {
      for (size_t k = other.first; k < other.end; ++k) consider(i, k);
    }
    return;
  }
  // The grid holds the larger kind; the smaller looks into it.
  const bool kindHeld = count >= otherCount;
  const Kind& looking = kindHeld ? other : kind;
  fillGrid(kindHeld ? kind : other);
  for (size_t i = looking.first; i < looking.end; ++i) meetInGrid(i, false);
}

int PhysicsWorld::Grid::column(double x) const {
  const double at = (x - left) * cellsPerUnit;
  // Before the grid, or not a number: the first column. Past it: the last.
  if (!(at > 0)) return 0;
  return at >= columns - 1 ? columns - 1 : static_cast<int>(at);
}

int PhysicsWorld::Grid::row(double y) const {
  const double at = (y - bottom) * cellsPerUnit;
  if (!(at > 0)) return 0;
  return at >= rows - 1 ? rows - 1 : static_cast<int>(at);
}

void PhysicsWorld::fillGrid(const Kind& kind) {
  Grid& grid = _grid;
  double left = HUGE_VAL, bottom = HUGE_VAL, right = -HUGE_VAL, top = -HUGE_VAL, sizes = 0;
  size_t sized = 0;
  for (size_t i = kind.first; i < kind.end; ++i) {
    const Boxed& box = _boxes[i];
    left = std::min(left, box.left);
    bottom = std::min(bottom, box.bottom);
    right = std::max(right, box.right);
    top = std::max(top, box.top);
    const double size = std::max(box.right - box.left, box.top - box.bottom);
    if (std::isfinite(size)) {
      sizes += size;
      ++sized;
    }
  }
  const double width = right - left, height = top - bottom;
  double cell = sized ? sizes / static_cast<double>(sized) : 0;
  // Larger cells where the boxes would need too many.
  cell = std::max({cell, width / kMostCellsASide, height / kMostCellsASide});
  if (width * height > kMostCells * cell * cell) cell = std::sqrt(width * height / kMostCells);
  grid.left = left;
  grid.bottom = bottom;
  grid.cellsPerUnit = 0;
  grid.columns = grid.rows = 1;
  // Boxes without an extent, or without a finite one, share one cell.
  if (std::isfinite(width) && std::isfinite(height) && std::isfinite(cell) && cell > 0) {
    grid.cellsPerUnit = 1 / cell;
    grid.columns = static_cast<int>(std::min(width * grid.cellsPerUnit, kMostCellsASide - 1.0)) + 1;
    grid.rows = static_cast<int>(std::min(height * grid.cellsPerUnit, kMostCellsASide - 1.0)) + 1;
  }
  const size_t cells = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
  const auto eachCell = [&grid](const Boxed& box, const auto& visit) {
    const int firstColumn = grid.column(box.left), lastColumn = grid.column(box.right);
    for (int row = grid.row(box.bottom), lastRow = grid.row(box.top); row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column)
        visit(static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column));
    }
  };
  // Room for the most cells a grid may have, taken once: the screen's spread changes the count.
  if (grid.starts.capacity() == 0) {
    grid.starts.reserve(kMostCellsASide * kMostCellsASide + 1);
    grid.filled.reserve(kMostCellsASide * kMostCellsASide);
  }
  grid.starts.assign(cells + 1, 0);
  for (size_t i = kind.first; i < kind.end; ++i)
    eachCell(_boxes[i], [&grid](size_t cell) { ++grid.starts[cell + 1]; });
  for (size_t cell = 1; cell <= cells; ++cell) grid.starts[cell] += grid.starts[cell - 1];
  grid.entries.resize(grid.starts[cells]);
  grid.filled.assign(grid.starts.begin(), grid.starts.end() - 1);
  for (size_t i = kind.first; i < kind.end; ++i) {
    eachCell(_boxes[i],
             [&grid, i](size_t cell) { grid.entries[grid.filled[cell]++] = static_cast<uint32_t>(i); });
  }
}

void PhysicsWorld::meetInGrid(size_t box, bool sameKind) {
  const Grid& grid = _grid;
  const Boxed& a = _boxes[box];
  const int firstColumn = grid.column(a.left), lastColumn = grid.column(a.right);
  for (int row = grid.row(a.bottom), lastRow = grid.row(a.top); row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const size_t cell =
          static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column);
      for (uint32_t entry = grid.starts[cell]; entry < grid.starts[cell + 1]; ++entry) {
        const uint32_t other = grid.entries[entry];
        if (sameKind && other <= box) continue;
        const Boxed& b = _boxes[other];
        if (!overlap(a.left, a.bottom, a.right, a.top, b.left, b.bottom, b.right, b.top)) continue;
        // Boxes that share several cells meet in one: the cell of their overlap's lower left corner,
        // which both of them reach.
        if (grid.column(std::max(a.left, b.left)) != column || grid.row(std::max(a.bottom, b.bottom)) != row)
          continue;
        consider(box, other);
      }
    }
  }
}

void PhysicsWorld::consider(size_t box, size_t other) {
  const Boxed& a = _boxes[box];
  const Boxed& b = _boxes[other];
  if (!overlap(a.left, a.bottom, a.right, a.top, b.left, b.bottom, b.right, b.top)) return;
  const Boxed& exactA = placed(box);
  const Boxed& exactB = placed(other);
  if (overlap(exactA.exactLeft, exactA.exactBottom, exactA.exactRight, exactA.exactTop, exactB.exactLeft,
              exactB.exactBottom, exactB.exactRight, exactB.exactTop))
    collide(exactA.shape, exactB.shape);
}

// The library places a shape once a step, and only when something may touch it.
const PhysicsWorld::Boxed& PhysicsWorld::placed(size_t index) {
  Boxed& box = _boxes[index];
  if (!box.placed) {
    const AffineTransform& p = box.shape->getBody()->_placement;
    const cpBB bb = cpShapeUpdate(box.shape->_shape, cpTransform{p.a, p.b, p.c, p.d, p.tx, p.ty});
    box.exactLeft = bb.l;
    box.exactBottom = bb.b;
    box.exactRight = bb.r;
    box.exactTop = bb.t;
    box.placed = true;
  }
  return box;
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
