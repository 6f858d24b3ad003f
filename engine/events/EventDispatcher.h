#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Listeners.h"

namespace engine {

class Node;

// Delivers events to the listeners of a scene's nodes, topmost (last drawn) first.
// A node stays alive through its own dispatch.
class EventDispatcher {
 public:
  void dispatchTouch(Node& scene, TouchPhase phase, int id, const Vec2& location);
  static void dispatchKey(Node& scene, int keyCode);
  static void dispatchCustom(Node& scene, const std::string& name);

  // Forgets the fingers that are down: their later events go nowhere.
  void dropTouches() { _fingers.clear(); }

 private:
  struct Finger {
    Touch touch;
    std::vector<RefPtr<Node>> claimants;
  };

  void beginTouch(Node& scene, int id, const Vec2& location);
  void continueTouch(TouchPhase phase, int id, const Vec2& location);

  std::map<int, Finger> _fingers;
};

}  // namespace engine
