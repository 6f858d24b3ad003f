#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Hands out today's VIP reward, the catalogue's "VipCard" "reward" list, which its layout
// shows. Its openers check that one is due; "ConfirmBtn" is its only way out.
class VipRewardUI : public RootUI {
 public:
  static VipRewardUI* create() { return engine::create<VipRewardUI>(); }
  VipRewardUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/VipRewardUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
