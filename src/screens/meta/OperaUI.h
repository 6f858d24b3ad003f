#pragma once

#include <string>
#include <utility>

#include "core/data/EquipStats.h"
#include "core/data/records/UD_Equip.h"
#include "framework/RootUI.h"

namespace orvo {

class EquipInfoTable;
class HeroPlane;

enum OPERA_MODE : int { OPERA_LEVEL_UP, OPERA_STAR_UP, OPERA_ADVANCE, OPERA_MODE_COUNT };

// The dialog that raises one item (a plane, wingman, armor or missile pod) by one step: a level
// for gold or experience balls, a star, or an advance stage. It shows the item's attributes
// before and after the step and what the step costs (OperaUI.cpp), carries the step out
// (OperaUI_Operations.cpp) and feeds the experience balls (OperaUI_ExpBalls.cpp).
//
// What it spends and what it gains are saved together, in the same frame. Its opener hears
// MSG_CLOSED when it starts closing, MSG_DATA_CHANGED after a star and after each frame in
// which experience flows in, and every report of the shortage popups it opens.
class OperaUI : public RootUI {
 public:
  // The experience of one ball, by id.
  static constexpr int EXP_BALL_VALUE[] = {50, 100, 500, 1000};
  static constexpr int EXP_BALL_COUNT = 4;

  // init() and onInit(mode) in one; null when either fails.
  static OperaUI* create(int mode) { return createWith<OperaUI>(mode); }
  OperaUI() : RootUI(PressEffect::On) {}

  // Loads nothing: the layout depends on the mode.
  bool init() override { return initStateOnly(); }
  // Loads the mode's layout; false for an unknown mode or a layout without "infoPanel".
  virtual bool onInit(int mode);
  // Binds the dialog to an item and shows it. The plane is the hangar's showcase, which wears
  // the item; it may be null.
  virtual void initOperaInfo(HeroPlane* heroPlane, const EquipInfoTable& equipInfo, int type, int index);
  virtual void updateEquipInfo(bool first);
  // The touch handler of the experience balls.
  virtual void onMenusTouch(engine::Ref* sender, engine::TouchPhase type);

  void onExit() override;
  // Closes once, reporting MSG_CLOSED first.
  void onIn() override;
  void onUpdate(float dt) override;
  void onTEnd(Widget* widget) override;
  void onOutCallback() override;
  // The reports of the shortage popups.
  void updateUIData(int message, int argument) override;

  int getOperaMode() const { return _operaMode; }
  int getEquipType() const { return _equipType; }
  int getEquipIndex() const { return _equipIndex; }
  const std::string& getEquipName() const { return _equipName; }
  HeroPlane* getHeroPlane() const { return _heroPlane; }
  // The item as the dialog shows it: its saved record, but for experience still flowing in.
  const UD_Equip& getShown() const { return _shown; }
  int getPendingExp() const { return _pendingExp; }
  int getExpStep() const { return _expStep; }
  bool getIsHolding() const { return _isHolding; }

  // The experience balls (OperaUI_ExpBalls.cpp).
  void holdBtnTimer(float dt);
  void updateAutoExp(float dt);
  void useExpBall(int id);
  // The preview: whether a ball of that much experience may be used now, counted into the
  // preview when it may; shows why not.
  bool onAddTempExp(int amount);
  // One frame of the experience flowing into the shown item.
  void onAddExp(int amount);
  void updateExpBtn(int id, bool effect);
  void updateLv(int level, int exp, int need);

 private:
  UD_Equip& record() const;
  // The item's values as it is and after the mode's step.
  std::pair<EquipValues, EquipValues> stepValues(const UD_Equip& item, const UD_Equip& stepped) const;
  // Every refresh in the level-up mode starts the preview again from the saved record.
  void followRecordInPreview();
  void sendToOpener(int message, int argument) { RootUI::updateUIData(message, argument); }
  // Ends a running transfer of experience, so that the dialog shows the saved record.
  void settleTransfer();

  // The refresh (OperaUI.cpp).
  void updateAllCommonAttribute(const EquipValues& now, const EquipValues& next, bool first);
  void updateCommonAttribute(Node* row, int kind, int64_t now, int64_t next, bool first);
  void showStars(int before, int after);
  void showNeed(int owned, int needed);
  void showPrice(bool gems, int amount);
  void setUpExpBalls();

  // The operations (OperaUI_Operations.cpp).
  void upgrade();
  void upstar();
  void uporder();
  // Both or nothing: pays the item's pieces and the gems.
  bool pay(int pieces, int gems);
  void recordOpera(int kind) const;
  // Shows tutorial 1's fifth step on this dialog once its fourth is over.
  void chainLevelUpGuide();

  Node* _infoPanel = nullptr;
  HeroPlane* _heroPlane = nullptr;
  int _equipType = 0;
  int _equipIndex = 0;
  int _operaMode = OPERA_LEVEL_UP;
  std::string _equipName;
  bool _bound = false;
  bool _closing = false;

  UD_Equip _shown;
  int _expStep = 20;
  int _pendingExp = 0;
  bool _isHolding = false;
  int _heldBallId = -1;
  struct Preview {
    int level = 0, exp = 0, need = 0, order = 0;
  };
  Preview _preview;
};

}  // namespace orvo
