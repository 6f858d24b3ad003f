#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The box room: three slots for the boxes won in endless runs. A placed box is started, opens
// when its time is up or at once for gems, and is then opened into the box opening screen. An
// empty slot's button leads to the endless mode: the room closes and reports (MSG_GO_TO,
// UI_ENDLESS_ITEMS). The reports of the screens it opens pass on unchanged.
class InstituteUI : public RootUI {
 public:
  static InstituteUI* create() { return engine::create<InstituteUI>(); }
  InstituteUI() : RootUI(PressEffect::Off) {}

  // Seconds from start to ready; 0 for a kind that is no box.
  static int getBoxDuration(int kind);
  // Gems for opening at once; 0 while a tutorial runs, and for a kind that is no box.
  static int getBoxFastGem(int kind);

  bool initUI(const std::string&) override { return RootUI::initUI("ui/InstituteUI.csb"); }
  void onEnter() override;
  void onExit() override;
  // Every slot is drawn again every frame.
  void onUpdate(float dt) override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  void onTCancle(Widget*) override {}

  // Draws slot i; `first` also wires its button and starts its looping effects.
  void updateBox(int i, bool first);
  void onOperaTouch(engine::Ref* sender, engine::TouchPhase type);

 private:
  // A release on slot i's button.
  void operate(Widget& button);
  // The tutorial's part in a tap on slot i: false when the tap does nothing.
  bool passesTutorial(int i, Widget& button);
  void openBox(int i);
};

}  // namespace orvo
