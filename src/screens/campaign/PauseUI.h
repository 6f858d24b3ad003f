#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The pause menu, on the HUD of a paused battle: continuing closes it, which resumes the battle
// (GameUI::popUI); giving up removes it at once and loses the battle.
class PauseUI : public RootUI {
 public:
  static PauseUI* create() { return engine::create<PauseUI>(); }
  PauseUI() : RootUI(PressEffect::On) {}

  // It has no menu of its own beyond its two buttons.
  virtual void initMenuBtn() {}
  virtual void onMenusTouch(engine::Ref*, engine::TouchPhase) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PauseUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
