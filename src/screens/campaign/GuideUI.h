#pragma once

#include "core/data/GuideOverlay.h"
#include "framework/RootUI.h"

namespace orvo {

// What a tutorial looks like (GuideOverlay): a talk dialog on the left or right and a pointing
// finger, over everything but the message box.
class GuideUI : public RootUI, public GuideOverlay {
 public:
  static GuideUI* create() { return engine::create<GuideUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GuideUI.csb"); }
  bool initWidgets() override;
  void onExit() override;

  void initGuideInfo(float delay, const engine::Vec2& dialogPlace, const engine::Vec2& fingerPosition,
                     const std::string& text, bool move) override;
  void guideTimer(float) override;
  virtual void showEnd();
  void closeDialog() override;
  virtual void closeEnd();
  void setFingerPosition(const engine::Vec2& position) override { _finger->setPosition(position); }
  void onIn() override { RootUI::onIn(); }
  Node* getOverlayNode() override { return this; }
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
