#pragma once

#include <vector>

#include "framework/RootUI.h"

namespace orvo {

// The main menu: the campaign and the endless mode, the buildings of the base, the menu tabs and
// the package offers. It is also the menu side's router: every screen it opens reports to it,
// and the argument of each report is read as a UI_ID and opened (gotoUI). Red dots on the tabs
// and markers on the buildings show where something waits to be collected; they are refreshed
// every second. Touched widgets shrink and spring back (the press effect of the base).
class MainUI : public RootUI {
 public:
  static MainUI* create() { return engine::create<MainUI>(); }
  MainUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string& path) override;
  bool initWidgets() override;
  void onEnter() override;
  void onUpdate(float) override {}
  void onTEnd(Widget* widget) override;
  // Starts a due tutorial, or opens the screen left to be opened here; then goes on to the
  // hangar when the defeat screen asked for it.
  void onOutCallback() override;
  // Opens the screen that the argument names, whatever the message, then passes it on.
  void updateUIData(int message, int argument) override;
  // Every message on the scene: the tab dots again, and after a change of data a due tutorial.
  void onCallback(int message, int argument) override;

  // Builds the tabs of "Menus", one per child, as far as the tab table goes.
  virtual void initMenuBtn();
  virtual void onMenusTouch(engine::Ref* sender, engine::TouchPhase type);

  void updateTip(float dt);
  // Greys the endless mode's button while its tutorial is locked; it still answers.
  void initUnlockInfo();
  // Shows or hides the red dot of the tab at that index; another index is ignored.
  void tipAni(int index, bool visible);
  // Whether the tab at that index has something to collect.
  static bool checkTip(int index);
  // A value that is no UI_ID opens nothing.
  void gotoUI(int id);
  // True when a tutorial runs or was started here; otherwise opens the screen left to be
  // opened here (GameManager::getUIID) and answers false.
  bool checkGuide();

 private:
  // Pushes the screen, when it could be set up, with this router as its callback.
  void open(RootUI* screen);
  void showLockedTip(const std::string& text);
  // Names the player level at which that tutorial opens.
  void showLevelLockedTip(int tutorial);

  // The "MenuBtn" of each tab, by index (null where the layout has none); not owned.
  std::vector<Widget*> _menuBtns;
  // The "OkTipNode" markers of the buildings; not owned.
  Node* _wishTip = nullptr;
  Node* _freeGoldOrGemTip = nullptr;
  Node* _supplyTip = nullptr;
  Node* _instituteTip = nullptr;
  Node* _arsenalTip = nullptr;
};

}  // namespace orvo
