#pragma once

#include "framework/RootUI.h"

namespace engine::ui {
class TextBase;
}

namespace orvo {

// The result of an endless run, on the HUD. Built, it pays the score as gold and records the run
// for the achievements; it shows the boxes of each kind that the run won (each opens its
// material panel), offers a video that triples the gold, and leads to another run or to the main
// menu, each after an interstitial. The boxes are already in the box room: nothing here pays
// them again.
class EndUI : public RootUI {
 public:
  static EndUI* create() { return engine::create<EndUI>(); }
  EndUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/EndUI.csb"); }
  bool initWidgets() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

  // The box buttons: pressed they shrink a little, released they open the box's panel.
  virtual void onBoxTouch(engine::Ref* sender, engine::TouchPhase type);

  Node* getVideoBtn() const { return _videoBtn; }

 private:
  void showBoxes(Node* panel);
  void onVideoResult(int result);

  Node* _videoBtn = nullptr;
  engine::ui::TextBase* _goldText = nullptr;
};

}  // namespace orvo
