#pragma once

#include "screens/meta/GotoUI.h"

namespace orvo {

// Short of gold: the store's gold page, the endless mode (once its tutorial is unlocked), the
// campaign, and free gold by video.
class GoldGotoUI : public GotoUI {
 public:
  static GoldGotoUI* create() { return engine::create<GoldGotoUI>(); }
  GoldGotoUI();

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GoldGotoUI.csb"); }
};

}  // namespace orvo
