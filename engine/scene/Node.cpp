#include "engine/scene/Node.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

Node::Node() { setPaused(false); }

Node::~Node() {
  for (const auto& child : _children) {
    if (child) child->_parent = nullptr;
  }
  setPhysicsBody(nullptr);
}

namespace {

// The hooks walk the children as they were when the hook began, held, and check each again:
// a hook may change the tree. One stack holds the children of every level of the walk, so that
// entering and leaving allocate nothing once it has grown to the deepest walk.
// The stack is never destroyed: trees are still left at process exit, after static destruction.
template <typename Visit>
void forEachHeld(const Node::Children& children, const Visit& visit) {
  static auto& held = *new Node::Children();
  const size_t base = held.size(), count = children.size();
  held.insert(held.end(), children.begin(), children.end());
  // By position: the walks below this one may grow the stack. An empty slot is a child that
  // has left.
  for (size_t i = base; i < base + count; ++i) {
    if (Node* node = held[i].get()) visit(node);
  }
  while (held.size() > base) {
    // Out of the stack before it is released: releasing may destroy a node.
    const RefPtr<Node> last = std::move(held.back());
    held.pop_back();
  }
}

}  // namespace

void Node::onEnter() {
  _running = true;
  _transitionFinished = false;
  setPaused(false);
  joinPhysicsWorld();
  forEachHeld(getChildren(), [this](Node* child) {
    if (_running && child->_parent == this && !child->_running) child->onEnter();
  });
}

void Node::onEnterTransitionDidFinish() {
  _transitionFinished = true;
  forEachHeld(getChildren(), [](Node* child) {
    if (child->_running && !child->_transitionFinished) child->onEnterTransitionDidFinish();
  });
}

void Node::onExit() {
  _running = false;
  setPaused(_paused);
  leavePhysicsWorld();
  forEachHeld(getChildren(), [this](Node* child) {
    if (child->_parent == this && child->_running) child->onExit();
  });
}

void Node::cleanup() {
  _actions.stopAll();
  _timers.unscheduleAll();
  forEachHeld(_children, [](Node* child) { child->cleanup(); });
}

void Node::setPaused(bool paused) {
  _paused = _listenersPaused = paused;
  _timers.setPaused(paused || !_running);
  _actions.setPaused(paused || !_running);
}

Listeners& Node::listeners() {
  if (!_listeners) _listeners = std::make_unique<Listeners>();
  return *_listeners;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child) addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  if (child->_parent) return logError("addChild: \"%s\" already has a parent", child->_name.c_str());
  const RefPtr<Node> keepAlive(child);
  child->_parent = this;
  child->_localZOrder = localZOrder;
  child->_tag = tag;
  child->_slotInParent = _children.size();
  _children.emplace_back(child);
  child->markArrival();
  if (!_running) return;
  child->onEnter();
  if (_transitionFinished && child->_running) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool withCleanup) {
  if (!child || child->_parent != this) return;
  const RefPtr<Node> keepAlive(child);
  if (child->_running) child->onExit();
  if (withCleanup) child->cleanup();
  if (child->_parent != this) return;  // its exit hook has removed it already
  child->_parent = nullptr;
  const size_t slot = child->_slotInParent;
  if (slot < _children.size() && _children[slot] == child) {
    _children[slot] = nullptr;
  } else {
    *std::find(_children.begin(), _children.end(), child) = nullptr;
  }
  ++_childGaps;
}

void Node::removeFromParent(bool withCleanup) {
  if (_parent) _parent->removeChild(this, withCleanup);
}

void Node::removeChildByTag(int tag, bool withCleanup) { removeChild(getChildByTag(tag), withCleanup); }

void Node::removeAllChildren(bool withCleanup) {
  forEachHeld(_children, [this, withCleanup](Node* child) { removeChild(child, withCleanup); });
}

void Node::markArrival() {
  static uint64_t arrivals = 0;
  _arrival = ++arrivals;
  if (_parent) _parent->_childrenSorted = false;
}

void Node::setLocalZOrder(int z) {
  if (z == _localZOrder) return;
  _localZOrder = z;
  markArrival();
}

const Node::Children& Node::getChildren() const {
  if (!_childGaps && _childrenSorted) return _children;
  if (_childGaps) {
    _children.erase(std::remove(_children.begin(), _children.end(), nullptr), _children.end());
    _childGaps = 0;
  }
  if (!_childrenSorted) {
    const auto drawnBefore = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
      return std::tie(a->_localZOrder, a->_arrival) < std::tie(b->_localZOrder, b->_arrival);
    };
    // Usually only a few newcomers at the end are out of place. They are merged in through a
    // buffer kept for every node, which stops growing once it holds the longest list.
    const auto newcomers = std::is_sorted_until(_children.begin(), _children.end(), drawnBefore);
    std::sort(newcomers, _children.end(), drawnBefore);
    static auto& merged = *new Children();
    std::merge(std::make_move_iterator(_children.begin()), std::make_move_iterator(newcomers),
               std::make_move_iterator(newcomers), std::make_move_iterator(_children.end()),
               std::back_inserter(merged), drawnBefore);
    std::move(merged.begin(), merged.end(), _children.begin());
    merged.clear();
    _childrenSorted = true;
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->_slotInParent = i;
  return _children;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const auto& child : getChildren()) {
    if (child->_name == name) return child.get();
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& child : getChildren()) {
    if (child->_tag == tag) return child.get();
  }
  return nullptr;
}

Node* Node::findByName(const std::string& name) const {
  for (const auto& child : getChildren()) {
    if (child->_name == name) return child.get();
    if (Node* found = child->findByName(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
