#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Asks whether to quit; the back key opens and closes it.
class ExitUI : public RootUI {
 public:
  static ExitUI* create() { return engine::create<ExitUI>(); }
  ExitUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ExitUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
