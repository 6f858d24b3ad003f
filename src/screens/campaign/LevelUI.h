#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/RootUI.h"
#include "screens/campaign/LevelLine.h"

namespace orvo {

// The level list of one planet: its ten levels on a horizontal scroll view, joined by dotted
// paths, with a marker on the selected one. A first tap on an open level selects it, a second
// opens its information popup. Two tabs lay the same levels out in two ways. It is pushed on
// the map, which appears again when the list closes.
class LevelUI : public RootUI {
 public:
  enum BusyState { IDLE = 0, CHANGING_TAB = 1, MOVING_MARKER = 2 };
  static constexpr const char* kMarkerLayout = "prefabs/LevelSelectNode.csb";

  static LevelUI* create() { return engine::create<LevelUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/LevelUI.csb"); }
  void onTEnd(Widget* widget) override;
  void onOutCallback() override;
  // Gone from the map, which then appears again.
  void onInCallback() override;

  // Fills the header and builds the first tab; before the list is pushed.
  virtual void initSubItems(int planet);
  virtual void onSubItemsTouch(engine::Ref* sender, engine::TouchPhase type);

  void showMode(int mode);
  // The three stages of building a tab: the old one has faded, the new one is built, it has faded in.
  void clearLevelsEnd();
  void initLevels();
  void appearLevelsEnd();
  void initLine(int levelIndex, const engine::Vec2& from, const engine::Vec2& to);
  // Selects the level, or opens it when it is selected already.
  void changeSelect(int index);
  void disAppearSelect();
  void appearSelect();
  void updateLines(float dt);
  void showLevelInfoUI();
  void scrollTo(int index);
  static int getRealLevel(int planet, int index) { return planet * 10 + index; }
  const std::vector<LevelLine>& getLines() const { return _lineList; }

  int getPlanetIndex() const { return _planetIndex; }
  int getTabMode() const { return _tabMode; }
  int getBusyState() const { return _busyState; }
  int getLastOpenIndex() const { return _lastOpenIndex; }
  int getSelectedIndex() const { return _selectedIndex; }
  const std::vector<Node*>& getLevelNodes() const { return _levelNodeList; }
  Node* getSelectMarker() const { return _selectMarker; }
  engine::ui::ScrollView* getLevelsScrollView() const { return _levelsScrollView; }

 private:
  void addDropIcons(Node* levelNode, int level);

  int _tabMode = -1;
  std::vector<LevelLine> _lineList;
  // Not owned: the scroll view holds them.
  std::vector<Node*> _levelNodeList;
  engine::ui::ScrollView* _levelsScrollView = nullptr;
  Node* _selectMarker = nullptr;
  int _planetIndex = 0;
  int _busyState = IDLE;
  int _lastOpenIndex = 0;
  int _selectedIndex = -1;
};

}  // namespace orvo
