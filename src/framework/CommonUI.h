#pragma once

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/RootUI.h"

namespace orvo {

// The resource bar of the menu scenes: gold, gems, level and experience, kept current
// every frame, with the buttons for the store and the settings.
class CommonUI : public RootUI {
 public:
  static CommonUI* create() { return engine::create<CommonUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/CommonUI.csb"); }
  bool initWidgets() override;
  void onUpdate(float dt) override;
  void onCallback(int, int) override { refresh(); }
  void onTEnd(Widget* widget) override;
  void updateFC() {}

 private:
  void refresh();

  engine::ui::TextBase* _gold = nullptr;
  engine::ui::TextBase* _gems = nullptr;
  engine::ui::TextBase* _exp = nullptr;
  engine::ui::TextBase* _expNeeded = nullptr;
  engine::ui::TextBase* _level = nullptr;
  engine::ui::LoadingBar* _expBar = nullptr;
  Node* _badge = nullptr;
};

}  // namespace orvo
