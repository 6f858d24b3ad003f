#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The revive offer, on the HUD once the hero is lost and a revive is possible: 10 gems, or a
// rewarded video while the ads grant a free revive; giving up (or a cancelled video) loses the
// battle.
class ReviveUI : public RootUI {
 public:
  static constexpr int kPrice = 10;

  static ReviveUI* create() { return engine::create<ReviveUI>(); }
  ReviveUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/ReviveUI.csb"); }
  bool initWidgets() override;
  void onTEnd(Widget* widget) override;

  // Closes the offer; then revives the hero, counting the battle's revive, or loses the battle.
  // Only the first decision counts.
  void doRevive(bool revive);

  Node* getVideoBtn() const { return _videoBtn; }

 private:
  void onVideoResult(int result);

  Node* _videoBtn = nullptr;
  bool _decided = false;
};

}  // namespace orvo
