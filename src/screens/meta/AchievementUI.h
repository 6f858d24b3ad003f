#pragma once

#include "core/data/records/UD_Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/RootUI.h"

namespace orvo {

// The ten main achievements, each opening a panel of its sub-achievements below its row. A
// claimed sub-achievement adds a point to its main achievement; once all are claimed, the main
// achievement pays its own awards when the next reward dialog of this screen closes, or when
// the screen next opens.
class AchievementUI : public RootUI {
 public:
  static AchievementUI* create() { return engine::create<AchievementUI>(); }
  AchievementUI() : RootUI(PressEffect::On) {}

  bool initUI(const std::string&) override { return RootUI::initUI("ui/AchievementUI.csb"); }
  // Fails on a layout without "ListView" or "GetAllBtn".
  bool initWidgets() override;
  void onOutCallback() override;
  void onExit() override;
  void onUpdate(float dt) override;
  void onTEnd(Widget* widget) override;
  // The reward dialogs of this screen report here when they close.
  void updateUIData(int message, int argument) override;

  // Adds the next main row; stops once all ten are there.
  void updateAchievement(float dt);
  // With create, builds row i; without, refreshes it, or answers null when it is not listed yet.
  Node* createMainAchievement(int i, bool create);
  Node* createSubAchievementPanel(int i);
  Node* createSubAchievement(int i, int j, int points, bool create);
  std::string getSubAchievementName(const UD_Task& sub) const;
  // Opens row i's panel, switches to it, or closes it when it is the open one.
  void showMainAchievement(int i);
  void showSubAchievement();
  void closeMainAchievement(int i);
  void updateMainBtn(int i, bool bright);
  void updateTipOnBtn(Node* node, bool show);

  void getAward(UD_Task& task);
  void getAllAwards();
  void gotoUI(const UD_Task& task);

  int getOpenMainIndex() const { return _openMainIndex; }
  int getMainRowCount() const { return _mainRowCount; }

 private:
  int subAchievementCount(int i) const;
  // Claims a complete sub-achievement: its state, its point, both records saved.
  void claimSub(int i, int j);
  // Pays every main achievement whose sub-achievements are all claimed, in one dialog.
  void payMainAwards();
  void showAwards(const std::vector<UD_Material>& awards);
  void onMainAchievementTouch(Widget& button);
  void onSubAchievementTouch(Widget& button);
  void onMainAwardTouch(Widget& icon);
  void onSubAwardTouch(Widget& icon);

  bool _subPanelPending = false;
  int _mainRowCount = 0;
  int _openMainIndex = -1;
  engine::ui::ListView* _mainList = nullptr;
  Node* _subPanel = nullptr;
  engine::ui::Button* _getAllButton = nullptr;
};

}  // namespace orvo
