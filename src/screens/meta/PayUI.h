#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The gem and gold store. Its pages hold no offers yet. Closing sends MSG_STORE_CLOSED.
class PayUI : public RootUI {
 public:
  static PayUI* create() { return engine::create<PayUI>(); }
  // create() and onInit(page) in one; null when the set-up fails.
  static PayUI* createOnPage(int page);
  PayUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PayUI.csb"); }
  // The page is UI_STORE_GEMS or UI_STORE_GOLD.
  bool onInit(int page);
  int getPage() const { return _page; }
  void onTEnd(Widget* widget) override;

 private:
  int _page = UI_STORE_GEMS;
};

}  // namespace orvo
