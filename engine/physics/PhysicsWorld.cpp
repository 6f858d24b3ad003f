#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Debian's Chipmunk prints a banner with its first space, and standard output is not ours to write to.
bool swallowBanner() {
  std::fflush(stdout);
  const int output = dup(STDOUT_FILENO), nowhere = open("/dev/null", O_WRONLY);
  const bool redirected = output >= 0 && nowhere >= 0 && dup2(nowhere, STDOUT_FILENO) >= 0;
  cpSpaceFree(cpSpaceNew());
  std::fflush(stdout);
  if (redirected) dup2(output, STDOUT_FILENO);
  close(output);
  close(nowhere);
  return redirected;
}

PhysicsShape* shapeOf(cpShape* shape) { return static_cast<PhysicsShape*>(cpShapeGetUserData(shape)); }

}  // namespace

PhysicsBody* PhysicsContact::getBodyA() const { return shapeA ? shapeA->getBody() : nullptr; }
PhysicsBody* PhysicsContact::getBodyB() const { return shapeB ? shapeB->getBody() : nullptr; }
Node* PhysicsContact::getNodeA() const { return getBodyA() ? getBodyA()->getNode() : nullptr; }
Node* PhysicsContact::getNodeB() const { return getBodyB() ? getBodyB()->getNode() : nullptr; }

// The library only finds the touching pairs; the world keeps the pairs' states itself, so that
// the handlers' order depends on insertion order alone and not on the library's hash tables.
struct PhysicsWorldCallbacks {
  static cpBool begin(cpArbiter*, cpSpace*, cpDataPointer) { return cpTrue; }
  static cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    cpShape *first, *second;
    cpArbiterGetShapes(arbiter, &first, &second);
    PhysicsShape *a = shapeOf(first), *b = shapeOf(second);
    const bool swapped = b->_serial < a->_serial;
    if (swapped) std::swap(a, b);
    cpVect point = cpvzero;
    if (cpArbiterGetCount(arbiter) > 0) {
      point = swapped ? cpArbiterGetPointB(arbiter, 0) : cpArbiterGetPointA(arbiter, 0);
    }
    const uint64_t key = uint64_t(a->_serial) << 32 | b->_serial;
    static_cast<PhysicsWorld*>(data)->_touches.push_back(
        {key, a, b, {static_cast<float>(point.x), static_cast<float>(point.y)}});
    return cpFalse;  // nothing is ever pushed apart
  }
  static void postSolve(cpArbiter*, cpSpace*, cpDataPointer) {}
  static void separate(cpArbiter*, cpSpace*, cpDataPointer) {}
};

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

PhysicsWorld::PhysicsWorld() {
  [[maybe_unused]] static const bool once = swallowBanner();
  _space = cpSpaceNew();
  cpSpaceUseSpatialHash(_space, 100, 4099);
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
  handler->beginFunc = PhysicsWorldCallbacks::begin;
  handler->preSolveFunc = PhysicsWorldCallbacks::preSolve;
  handler->postSolveFunc = PhysicsWorldCallbacks::postSolve;
  handler->separateFunc = PhysicsWorldCallbacks::separate;
  handler->userData = this;
}

PhysicsWorld::~PhysicsWorld() {
  for (const auto& body : _bodies) {
    for (const auto& shape : body->getShapes()) cpSpaceRemoveShape(_space, shape->_shape);
    cpSpaceRemoveBody(_space, body->_body);
    body->_inSpace = false;
    if (body->_world == this) body->_world = nullptr;
  }
  for (const Change& change : _changes) {
    if (change.body->_world == this) change.body->_world = nullptr;
  }
  cpSpaceFree(_space);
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
  cpSpaceAddBody(_space, body->_body);
  for (const auto& shape : body->getShapes()) {
    shape->_serial = ++_serials;
    cpSpaceAddShape(_space, shape->_shape);
  }
  body->_inSpace = true;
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
      for (const auto& shape : body->getShapes()) cpSpaceRemoveShape(_space, shape->_shape);
      cpSpaceRemoveBody(_space, body->_body);
      body->_inSpace = false;
      _bodies.erase(std::find(_bodies.begin(), _bodies.end(), body));
    }
  }
  // A node that has let go of the body is forgotten only now, after its last reports.
  if (body->_node && body->_node->getPhysicsBody() != body) body->_node = nullptr;
}

void PhysicsWorld::step(float dt) {
  if (isLocked()) return logError("PhysicsWorld::step called from inside a step");
  const Lock lock(*this);
  followNodes();
  _touches.clear();
  cpSpaceStep(_space, dt);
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
