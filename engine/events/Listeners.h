#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// One finger. Locations are in world (visible screen) coordinates.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 getDelta() const { return location - previousLocation; }
};

struct TouchListener {
  // Answers true to claim the touch; only then do the other three hear of it.
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  // A claimed touch is hidden from everything below.
  bool swallows = false;
};

inline constexpr int kKeyBack = 6;
inline constexpr int kKeyMenu = 18;

// Posted when the GL context was lost and made again.
inline constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

// What a node listens for. Listeners hear only while their node is on stage and not paused.
struct Listeners {
  TouchListener touch;
  std::function<void(int keyCode)> keyPressed;
  std::map<std::string, std::function<void()>> custom;
};

}  // namespace engine
