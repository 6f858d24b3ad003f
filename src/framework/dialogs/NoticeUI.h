#pragma once

#include "framework/RootUI.h"
#include "framework/UITool.h"

namespace orvo {

// Base of the dialogs that show one text.
class NoticeUI : public RootUI {
 public:
  void initInfo(const std::string& text) {
    UITool::adaptMultiLanguageString(descendantNamed(descendantNamed(getCenterPanel(), "InfoPanel"), "Info"),
                                     text, false);
  }

 protected:
  NoticeUI() : RootUI(PressEffect::On) {}
};

}  // namespace orvo
