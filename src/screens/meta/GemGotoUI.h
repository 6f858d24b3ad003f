#pragma once

#include "screens/meta/GotoUI.h"

namespace orvo {

// Short of gems: the store's gem page, the achievements, the campaign, and free gems by video.
class GemGotoUI : public GotoUI {
 public:
  static GemGotoUI* create() { return engine::create<GemGotoUI>(); }
  GemGotoUI();

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GemGotoUI.csb"); }
};

}  // namespace orvo
