#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Explains the pickups during the tutorial battle; it closes only as a step of that tutorial.
class GamePropInfo : public RootUI {
 public:
  // What it sends the battle scene when it closes.
  static constexpr int kResumeBattle = 16;
  static GamePropInfo* create() { return engine::create<GamePropInfo>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("GamePropInfo.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
