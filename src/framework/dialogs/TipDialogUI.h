#pragma once

#include "framework/dialogs/NoticeUI.h"

namespace orvo {

// One line of text and a confirm button.
class TipDialogUI : public NoticeUI {
 public:
  static TipDialogUI* create() { return engine::create<TipDialogUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/TipUI.csb"); }
  void onTEnd(Widget* widget) override {
    if (widget->getName() == "ConfirmBtn") onIn();
  }
};

}  // namespace orvo
