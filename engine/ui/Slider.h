#pragma once

#include "engine/ui/LoadingBar.h"

namespace engine::ui {

// A bar that the player sets by touching it.
class Slider : public LoadingBar {
 public:
  static Slider* create() { return engine::create<Slider>(); }
  Slider() { setTouchEnabled(true); }

  // Told the new percentage whenever a touch changes it.
  void setChangeHandler(std::function<void(float)> handler) { _onChange = std::move(handler); }

 protected:
  bool trackDrag(TouchPhase phase, const Touch& touch) override;

 private:
  std::function<void(float)> _onChange;
};

}  // namespace engine::ui
