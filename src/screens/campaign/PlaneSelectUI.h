#pragma once

#include <cstdint>

#include "battle/ShowGameModel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "framework/RootUI.h"

namespace orvo {

// The last step before a battle, of the campaign and of the endless mode: the player's planes
// (all seven for a VIP) with a check box each, the chosen one flying in a showcase above the
// list, and the start button that takes it into the battle.
class PlaneSelectUI : public RootUI {
 public:
  static PlaneSelectUI* create() { return engine::create<PlaneSelectUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PlaneSelectUI.csb"); }
  // Builds the showcase and the list.
  bool initWidgets() override;
  // Leaving in any way leaves the session without a showcase.
  void onExit() override;
  void onUpdate(float dt) override;
  void onTEnd(Widget* widget) override;
  void onOutCallback() override;

  void initHavePlane();
  void changeSelectPlane(engine::ui::CheckBox* box);
  void onPlaneSelectTouch(engine::ui::CheckBox* box, bool selected);

  ShowGameModel* getShowModel() const { return _showModel; }
  // Null when no plane is listed; then there is nothing to start with.
  engine::ui::CheckBox* getSelectedBox() const { return _selectedBox; }
  engine::ui::ListView* getListView() const { return _listView; }

 private:
  Node* createItem(int plane, int equipped);
  // The plane's combat power with all it wears; -1 when the plane cannot be built.
  int64_t combatPower(int plane);
  void removeShowcase();

  // A child of the screen while it is shown.
  ShowGameModel* _showModel = nullptr;
  // Not owned: the list holds it.
  engine::ui::CheckBox* _selectedBox = nullptr;
  engine::ui::ListView* _listView = nullptr;
};

}  // namespace orvo
