#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The battle loading screen: five seconds of animation, then the battle.
class GameLoadUI : public RootUI {
 public:
  static GameLoadUI* create() { return engine::create<GameLoadUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/LoadUI.csb"); }
  void onEnter() override;
  void onOutCallback() override;
  void goToScene(float);
};

}  // namespace orvo
