#pragma once

#include "framework/RootUI.h"

namespace orvo {

// The door to the endless mode: the five battle items with the number owned, their names,
// what they do and their prices in gold, each bought one at a time, and the start that sets up
// an endless run and leaves the plane selection on the main menu. Short of gold, the gold
// shortage popup opens over it. During the endless tutorial the sprint is given for free.
class PropSelectUI : public RootUI {
 public:
  static constexpr int kItems = 5;
  // The item that the endless tutorial gives away.
  static constexpr int kTutorialItem = 2;

  static PropSelectUI* create() { return engine::create<PropSelectUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PropSelectUI.csb"); }
  bool initWidgets() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  // Reports of the gold shortage popup: one that leads away closes this screen; each goes on.
  void updateUIData(int message, int argument) override;

  void initProps();
  // With `full` also the price, the name and the description.
  void updateProp(int id, bool full);
  // The gold price of a battle item; 0 for an id that is none.
  static int getPrice(int id);
  virtual void onBuyTouch(engine::Ref* sender, engine::TouchPhase type);

 private:
  Node* propPanel(int id) const;
  // Whether a buy button is to ignore the touch: in a tutorial all but the free item's.
  bool refused(const Widget& button) const;
  void buy(int id);
  void giveTutorialItem(int id);
  void start();
};

}  // namespace orvo
