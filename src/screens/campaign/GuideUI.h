#pragma once

#include "framework/RootUI.h"

namespace orvo {

// What a tutorial looks like: a talk dialog on the left or right and a pointing finger.
// GuideManager drives it and hears when a dialog has appeared and when it has closed.
class GuideUI : public RootUI {
 public:
  static GuideUI* create() { return engine::create<GuideUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GuideUI.csb"); }
  bool initWidgets() override;
  void onExit() override;

  // Sets a step up and shows it after the delay; below 0 it waits for guideTimer. A dialog
  // place left of x = 0 picks the left dialog. With `move` the finger drags, else it taps.
  virtual void initGuideInfo(float delay, const engine::Vec2& dialogPlace, const engine::Vec2& fingerPosition,
                             const std::string& text, bool move);
  // Shows the finger and the dialog.
  virtual void guideTimer(float);
  virtual void showEnd();
  void closeDialog();
  virtual void closeEnd();
  void setFingerPosition(const engine::Vec2& position) { _finger->setPosition(position); }
  void setRootPanelTouch(bool enabled);

 private:
  void playDialog(const std::string& animation, std::function<void()> onEnd);

  Node* _activeDialog = nullptr;
  Node* _leftDialog = nullptr;
  Node* _rightDialog = nullptr;
  Node* _finger = nullptr;
  bool _closing = false;
};

}  // namespace orvo
