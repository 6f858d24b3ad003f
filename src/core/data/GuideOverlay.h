#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace orvo {

// What a tutorial step shows: a talk dialog on the left or right and a pointing finger. The
// screens make it (the scene service puts it on the scene); GuideManager steers it, and hears
// from it when a dialog has appeared and when it has closed.
class GuideOverlay {
 public:
  // Sets a step up and shows it after the delay; below 0 it waits for guideTimer. A dialog
  // place left of x = 0 picks the left dialog. With `move` the finger drags, else it taps.
  virtual void initGuideInfo(float delay, const engine::Vec2& dialogPlace, const engine::Vec2& fingerPosition,
                             const std::string& text, bool move) = 0;
  // Shows the finger and the dialog.
  virtual void guideTimer(float dt) = 0;
  virtual void setFingerPosition(const engine::Vec2& position) = 0;
  virtual void closeDialog() = 0;
  // Closes the overlay, which then removes itself.
  virtual void onIn() = 0;
  // The node that carries it: its place in the scene, and what keeps it alive.
  virtual engine::Node* getOverlayNode() = 0;

 protected:
  ~GuideOverlay() = default;
};

}  // namespace orvo
