#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Asks for a rating in the store; a player far enough into the campaign gets gems for the
// first one.
class QuenUI : public RootUI {
 public:
  static constexpr int kRatingGems = 150;

  static QuenUI* create() { return engine::create<QuenUI>(); }
  QuenUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("QuenUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
  // The answer of the rating service, a RATE_RESULT.
  void onRated(int result);

  // Whether rating now would pay the gems.
  static bool paysGems();
};

}  // namespace orvo
