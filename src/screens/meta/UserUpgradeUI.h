#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Celebrates a player level-up and shows its award, which the level gain has already paid.
// It takes touches once its effect has played its opening.
class UserUpgradeUI : public RootUI {
 public:
  static constexpr int kEffectTag = 100;

  // For the (0-based) player level reached.
  static UserUpgradeUI* create(int level);

  bool initUI(const std::string&) override { return RootUI::initUI("ui/UserUpgradeUI.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

  int getLevel() const { return _level; }

 private:
  void showAmount(const char* nodeName, int amount);

  int _level = 0;
};

}  // namespace orvo
