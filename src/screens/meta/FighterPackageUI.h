#pragma once

#include "screens/meta/OfferPopup.h"

namespace orvo {

// Offers the fighter package: pieces of each of the seven planes.
class FighterPackageUI : public OfferPopup {
 public:
  static FighterPackageUI* create() { return engine::create<FighterPackageUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/FighterPackageUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
