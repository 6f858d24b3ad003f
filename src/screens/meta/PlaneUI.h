#pragma once

#include <string>

#include "core/data/EquipStats.h"
#include "core/data/SavedIds.h"
#include "core/data/records/UD_Equip.h"
#include "framework/RootUI.h"
#include "screens/meta/EquipInfoTable.h"

namespace engine::ui {
class ImageView;
class TextBase;
}  // namespace engine::ui

namespace orvo {

class GameModel;
class HeroPlane;

// What the hangar makes of one item, and so what its operation button offers.
enum EQUIP_STATE : int {
  EQUIP_LOCKED = 1,      // "Unlock", with its pieces
  EQUIP_AT_CAP = 8,      // "Advanced": the last level of its stage
  EQUIP_FINAL = 9,       // "Max": the final stage
  EQUIP_LEVELLING = 10,  // "Upgrade", for gold
  EQUIP_NOT_WORN = 24,   // "Equip": a wingman, armor or missile pod that the shown plane does not wear
};

// The operation button's tag, and the arrows': what a release does. The level-up and advance
// tags are the modes the operation dialog opens in.
enum OPERA_TAG : int {
  OPERA_TAG_NONE = -1,
  OPERA_TAG_LEVEL_UP = 0,
  OPERA_TAG_ADVANCE = 2,
  OPERA_TAG_UNLOCK = 3,
  OPERA_TAG_EQUIP = 4,
  OPERA_TAG_ARROW_LEFT = 6,
  OPERA_TAG_ARROW_RIGHT = 7,
};

// The hangar: four pages of seven items (planes, wingmen, armors, missile pods), the chosen one
// flown by the showcase behind the screen. The shell is here: the pages and their item menus,
// the selection by tap and by swipe, the arrows, the way out and the reports of the screens it
// opens. The item panel with its costs, attributes and red dots is PlaneUI_Panel.cpp; what the
// operation button does (unlock, equip, open the operation dialog) is PlaneUI_Operations.cpp.
//
// Nothing of the player state is copied: the panel, the dots and the locks are recomputed from
// the saved records on every change and every 0.3 s.
class PlaneUI : public RootUI {
 public:
  static constexpr int kSelectMarkTag = 100;

  static PlaneUI* create() { return engine::create<PlaneUI>(); }
  PlaneUI() : RootUI(PressEffect::On) {}

  // Reads the equipment names, then the layout.
  bool initUI(const std::string& path) override;
  void onEnter() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  // The reports of the screens it opens; each also goes on to the scene.
  void updateUIData(int message, int argument) override;

  // Set-up, on every entry: the plane page with the shown plane selected.
  virtual void initInfo();
  void initOperaNode();
  // Puts the type's item menu in place of the one shown, with that item selected.
  void initEquipMenuNode(int type, int index);
  void initMode();
  // Shows the page of an EQUIP_TYPE, with what the shown plane wears (or item 0) selected.
  void changeMode(int type);
  // How: 1 highlights the button (and dims the one before), 3 dims it.
  void updateModeBtn(Widget* button, int how);
  // The refresh of the panel and the dots.
  void updateTip(float dt);
  // Gives the node's button "btn" the operation handler and the tag.
  void addOperaTouchListener(Node* node, int tag);
  // The handler of the operation button and of the arrows.
  virtual void onOperaTouch(engine::Ref* sender, engine::TouchPhase type);
  // The handler of the item buttons.
  virtual void onEquipMenuTouch(engine::Ref* sender, engine::TouchPhase type);

  // The item panel and the red dots (PlaneUI_Panel.cpp).
  int getEquipState(int type, int index);
  // A VIP flies every plane, so every plane counts as owned.
  bool isVip(int type) const;
  // Shows the item: its state and operation, costs, level, stages, name, attributes, and the
  // showcase's preview of it. First: the first fill, which also names the attribute rows.
  void updateEquipInfo(int type, int index, bool first);
  void updateStar(int n);
  void updateEquipName(const std::string& name, int index);
  void updateUnlockInfo(const std::string& icon, int held, int need);
  void updateAllCommonAttribute(const EquipValues& values, bool first);
  void updateCommonAttribute(Node* row, int i, int64_t value, bool first);
  // Whether the item's next step can be paid now; state -1 is worked out.
  bool needTip(int type, int index, int state);
  void updateAllTipOnEquipMenu();
  void updateTipOnEquipMenuBtn(Node* button, bool show);
  void updateLockOnEquipMenuBtn(Node* button, bool lock);
  // The type buttons' dots; first starts their animations.
  void updatetModeTip(bool first);

  // The operations (PlaneUI_Operations.cpp), on the item shown.
  // Whether the operation dialog may open in that mode; shows why not.
  bool canOperaUI(int operation);
  // Puts a wingman, armor or missile pod on the shown plane, taking it off any other.
  void equipedEquip(int type, int index);
  // Pays the item's pieces for it.
  void unlockEquip(int type, int index);

  int getCurMode() const { return _curMode; }
  int getCurIndex() const { return _curIndex; }
  // The plane that wears what the other pages show: the one the hangar last had the showcase
  // fly, from the showcase's own plane (or the equipped one) on entry.
  int getShownPlane() const { return _shownPlane; }
  // The showcase's plane now; null while it flies none.
  static HeroPlane* getHeroPlane();
  engine::ui::ScrollView* getMenuScroll() const { return _menuScroll; }
  engine::ui::ImageView* getSelectMark() const { return _selectMark; }
  Widget* getOperaBtn() const { return _operaBtn; }
  const EquipInfoTable& getEquipInfo() const { return _equipInfo; }

 protected:
  // Swipes on the screen itself, where no widget takes the touch, step through the items.
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch&) override {}

 private:
  static GameModel* showcase();
  static bool isItem(int index) { return index >= 0 && index < EQUIP_ITEM_COUNT; }
  // The field of the plane record that holds what it wears of that type; null for a plane.
  static int* wornSlot(UD_Equip& plane, int type);
  static bool isChanging();
  // The sound, the gate and the press feedback of the hangar's own handlers; true for a
  // release that the gate lets through.
  bool acceptsRelease(Widget& widget, engine::TouchPhase type);
  void selectItem(int index);
  // The attribute values of an item as the showcase flies it, or by the same formula from its
  // record while the showcase flies no plane.
  static EquipValues valuesOf(int type, int index);
  // Pushes a screen that reports back here.
  void open(RootUI* screen) { pushUI(screen, forwarder()); }

  int _curMode = -1;
  int _curIndex = -1;
  int _shownPlane = 0;
  Widget* _curModeBtn = nullptr;
  Node* _equipInfoNode = nullptr;
  engine::ui::TextBase* _levelText = nullptr;
  Widget* _operaBtn = nullptr;
  Node* _operaTip = nullptr;
  Node* _materialInfo = nullptr;
  Node* _goldInfo = nullptr;
  Node* _menuNode = nullptr;
  engine::ui::ScrollView* _menuScroll = nullptr;
  engine::ui::ImageView* _selectMark = nullptr;
  Node* _leftBtn = nullptr;
  Node* _rightBtn = nullptr;
  Node* _modePanel = nullptr;
  EquipInfoTable _equipInfo;
};

}  // namespace orvo
