#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The main menu. So far it leads to the map, the hangar, the store, the package offers, the VIP
// reward, the wish lottery, the supply shop, the box room and the backpack, and through its tabs
// to the achievements, the tasks and the sign-in.
class MainUI : public RootUI {
 public:
  static MainUI* create() { return engine::create<MainUI>(); }
  MainUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/MainUI.csb"); }
  void onEnter() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  void onCallback(int, int) override { refreshBadges(); }
  // Opens the screen that the argument names, then passes the message on.
  void updateUIData(int message, int argument) override;
  // A value that is no UI_ID opens nothing.
  void gotoUI(int id);

 private:
  void refreshBadges();
  // The tip of a building whose tutorial is locked: the player level that opens it, or the box
  // room's text for 0.
  void showUnlockTip(int level);
};

}  // namespace orvo
