/*
 * Hands touches, key presses and named events to the listening nodes of a scene, topmost first. A
 * touch is offered around only when it begins; the nodes that accept it are kept under the
 * finger's id and get its later phases without another search. Handlers may change the scene, so
 * the nodes are gathered beforehand and checked again before each call.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

std::vector<RefPtr<Node>> listenersTopmostFirst(Node& scene) {
  std::vector<RefPtr<Node>> nodes;
  scene.walkInDrawOrder([&](Node& node) {
    if (node.isListening()) nodes.emplace_back(&node);
  });
  // The stable sort keeps draw order among equal z orders, and the reversal puts the last drawn
  // first. Nodes drawn A, B, C with z orders 0, 1, 0 sort to A, C, B and are visited B, C, A.
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const auto& a, const auto& b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

// Calls a copy, since a handler may replace itself. An earlier handler may have removed the node.
template <typename Handler, typename... Args>
void notify(const Node& node, Handler handler, const Args&... args) {
  if (handler && node.isListening()) handler(args...);
}

}  // namespace

void EventDispatcher::dispatchTouch(Node& scene, TouchPhase phase, int id, const Vec2& location) {
  if (phase != TouchPhase::Began) return continueTouch(phase, id, location);
  continueTouch(TouchPhase::Cancelled, id, location);  // in case the finger's lift never arrived
  beginTouch(scene, id, location);
}

void EventDispatcher::beginTouch(Node& scene, int id, const Vec2& location) {
  Finger finger{{id, location, location, location}, {}};
  for (const auto& node : listenersTopmostFirst(scene)) {
    const auto onBegan = node->listeners().touch.onBegan;
    if (!onBegan || !node->isListening() || !onBegan(finger.touch)) continue;
    finger.claimants.push_back(node);
    // Only a node that accepted the touch can keep it from those below.
    if (node->listeners().touch.swallows) break;
  }
  _fingers[id] = std::move(finger);
}

void EventDispatcher::continueTouch(TouchPhase phase, int id, const Vec2& location) {
  const auto found = _fingers.find(id);
  if (found == _fingers.end()) return;
  found->second.touch.previousLocation = found->second.touch.location;
  found->second.touch.location = location;
  // The handlers work from a copy, and a finished finger is erased before they run, so a handler
  // that dispatches touches itself cannot disturb this loop.
  const Finger finger = found->second;
  if (phase != TouchPhase::Moved) _fingers.erase(found);

  const auto handler = phase == TouchPhase::Moved   ? &TouchListener::onMoved
                       : phase == TouchPhase::Ended ? &TouchListener::onEnded
                                                    : &TouchListener::onCancelled;
  for (const auto& node : finger.claimants) notify(*node, node->listeners().touch.*handler, finger.touch);
}

void EventDispatcher::dispatchKey(Node& scene, int keyCode) {
  for (const auto& node : listenersTopmostFirst(scene)) notify(*node, node->listeners().keyPressed, keyCode);
}

void EventDispatcher::dispatchCustom(Node& scene, const std::string& name) {
  for (const auto& node : listenersTopmostFirst(scene)) {
    const auto& custom = node->listeners().custom;
    if (auto found = custom.find(name); found != custom.end()) notify(*node, found->second);
  }
}

}  // namespace engine
