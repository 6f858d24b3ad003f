#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The settings: the music and sound switches, saved when it leaves, and the privacy policy.
// The music switch works on the main menu and the map only.
class SetUI : public RootUI {
 public:
  static SetUI* create() { return engine::create<SetUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/SetUI.csb"); }
  void onEnter() override;
  void onExit() override;
  void onTEnd(Widget* widget) override;
  void onTCancle(Widget* widget) override;
  // Makes the check boxes show the switches.
  void initSet();
};

}  // namespace orvo
