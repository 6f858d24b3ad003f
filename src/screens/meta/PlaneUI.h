#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The hangar. It has no equipment pages yet, only the way back.
class PlaneUI : public RootUI {
 public:
  static PlaneUI* create() { return engine::create<PlaneUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PlaneUI.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
