#pragma once

#include <vector>

#include "core/data/records/UD_Task.h"
#include "framework/RootUI.h"

namespace orvo {

// The reward dialog: rows of material icons. Confirming sends MSG_CLOSED.
class DialogUI : public RootUI {
 public:
  static DialogUI* create() { return engine::create<DialogUI>(); }
  DialogUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/DialogUI.csb"); }
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

  void initDialogInfo(const std::vector<UD_Material>& materials);
  void initDialogInfo(const UD_Task& task) { initDialogInfo(task.awards); }
  // Null when the icon's layout cannot be loaded.
  static Node* createMaterial(const UD_Material& material);
};

}  // namespace orvo
