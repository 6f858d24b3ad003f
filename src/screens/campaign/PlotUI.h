#pragma once

#include "engine/base/Value.h"
#include "framework/RootUI.h"

namespace orvo {

// A story dialogue before a battle, on the HUD: one line after another of "txt/Plot.plist",
// each on the left (even speakers) or right (odd) talk panel; a tap anywhere goes on, and after
// the last line the screen closes and starts the battle. A line that breaks the file's rules
// (fewer than two entries, or a speaker without a name in "npcname") is logged and skipped.
class PlotUI : public RootUI {
 public:
  static PlotUI* create() { return engine::create<PlotUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/PlotUI.csb"); }
  bool initWidgets() override;
  void onOutCallback() override;
  void onTEnd(Widget* widget) override;
  // Starts the battle once it has closed.
  void onInCallback() override;

  void showTalk(bool firstLine);
  // Side 0 the left panel, any other the right one.
  void closeTalk(int side);
  void updateTalk(Node* talk, const std::string& timeline, int speaker, const std::string& name,
                  const std::string& text, bool firstLine);

  int getLineIndex() const { return _lineIndex; }
  int getLineCount() const { return _lineCount; }

 private:
  // The dialogue of this battle: that of the level, or 0's in endless mode.
  const engine::ValueVector& dialogue() const;
  // From the current line on, the first one that can be shown; the count when none is left.
  void skipBrokenLines();

  engine::ValueMap _plotData;
  Node* _rightTalk = nullptr;
  Node* _leftTalk = nullptr;
  int _lineIndex = 0;
  int _speaker = 0;
  int _lineCount = 0;
};

}  // namespace orvo
