#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Offers the VIP card. Once it is bought the offer closes and asks its opener for the VIP
// reward (MSG_VIP_REWARD, UI_VIP_REWARD); otherwise it stays. Nothing opens it.
class VipUI : public RootUI {
 public:
  static VipUI* create() { return engine::create<VipUI>(); }
  VipUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/VipUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
