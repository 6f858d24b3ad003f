#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The planet map. It has no planets yet, only the way back.
class MapUI : public RootUI {
 public:
  static MapUI* create() { return engine::create<MapUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/MapUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
