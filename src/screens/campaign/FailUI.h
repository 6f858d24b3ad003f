#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The defeat screen of a campaign level, on the HUD. It still pays the score as gold and shows
// which star conditions the battle met (the win never is), and leads to a replay or, through
// the main menu, to the hangar, each after an interstitial.
class FailUI : public RootUI {
 public:
  static FailUI* create() { return engine::create<FailUI>(); }
  FailUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/FailUI.csb"); }
  bool initWidgets() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
