#pragma once

#include "framework/RootUI.h"

namespace engine::ui {
class TextBase;
}

namespace orvo {

// The victory screen of a campaign level, on the HUD. Built, it pays the score as gold, counts
// and records the stars, opens the next level and grants the level's drops; then the earned
// stars fly in, and it leads on to the main menu, the next level (or the map) or a replay, each
// after an interstitial. A watched video triples the gold.
class SucUI : public RootUI {
 public:
  static SucUI* create() { return engine::create<SucUI>(); }
  SucUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("SucUI.csb"); }
  bool initWidgets() override;
  void onEnter() override;
  // The stars fly in; taps wait for the last.
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;

  virtual void onAwardTouch(engine::Ref* sender, engine::TouchPhase type);
  // The endless tutorial is due: the forward buttons go to the main menu, where it starts.
  bool needGuide() const;
  void showStar();
  void showStarEnd(Node* star);

  int getStarCount() const { return _starCount; }
  Node* getVideoBtn() const { return _videoBtn; }

 private:
  void showDrops(Node* panel);
  void onVideoResult(int result);

  int _starCount = 0;
  int _starIndex = 0;
  Node* _videoBtn = nullptr;
  engine::ui::TextBase* _goldText = nullptr;
  Node* _infoPanel = nullptr;
};

}  // namespace orvo
