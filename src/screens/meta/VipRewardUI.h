#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Hands out today's VIP reward. Its openers check that one is due.
class VipRewardUI : public RootUI {
 public:
  static VipRewardUI* create() { return engine::create<VipRewardUI>(); }
  VipRewardUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/VipRewardUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
