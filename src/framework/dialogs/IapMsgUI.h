#pragma once

#include "framework/dialogs/NoticeUI.h"

namespace orvo {

// Tells why a purchase failed, and offers the store's help page.
class IapMsgUI : public NoticeUI {
 public:
  static IapMsgUI* create() { return engine::create<IapMsgUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/IapMsgUI.csb"); }
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
