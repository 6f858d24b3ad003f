#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The player's level-up; it pays the award once it has appeared.
class UserUpgradeUI : public RootUI {
 public:
  static UserUpgradeUI* create() { return engine::create<UserUpgradeUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/UserUpgradeUI.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

 private:
  void grant(const char* nodeName, int specialId, int amount);
};

}  // namespace orvo
