#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/records/UD_Material.h"
#include "engine/ui/Panel.h"
#include "framework/RootUI.h"

namespace orvo {

// What the lists of claimable awards share: the achievements, the daily tasks and the sign-in.
class AwardRows {
 public:
  using Node = engine::Node;
  using Widget = engine::ui::Widget;

  // The tag of a row's node inside its row.
  static constexpr int kRowNodeTag = 100;
  static constexpr int kAwardTagStride = 1000;

  // A list row of 1100 x 220 with the prefab's node in its middle. Null when the prefab
  // cannot be loaded.
  static engine::ui::Panel* createRow(const std::string& prefab, int tag);
  // The prefab's node of a row made by createRow.
  static Node* rowNode(const Node* row) { return row ? row->getChildByTag(kRowNodeTag) : nullptr; }

  // Fills the "award_0", "award_1"... of a row's panel, one per award. The icons take touches
  // through rowHandler; rowOf and awardOf read back which row and award an icon shows.
  static void showRowAwards(RootUI& screen, Node* panel, int row, const std::vector<UD_Material>& awards,
                            std::function<void(Widget&)> onRelease);
  static int rowOf(const Widget& icon) { return icon.getTag() / kAwardTagStride; }
  static int awardOf(const Widget& icon) { return icon.getTag() % kAwardTagStride; }
  // Shows the award's picture in the node's "Icon" and its count in "num" (both at any depth);
  // answers the icon, or null when there is none.
  static Widget* showAward(Node* node, const UD_Material& award);
  // The count "num" of a material icon built in code, at the icon's lower left.
  static void addCountLabel(Node* icon, int count);
  // The button of a row, its "text" and the progress text "info", by TASK_STATE: "Get" to claim,
  // "Got" once claimed, and "Go" (with the progress shown) otherwise.
  static void showClaimButton(Node* button, Node* info, int state);
  // Integer per cent; 0 for a target of 0.
  static int percent(int progress, int target);
  // The screen that advances events of that ACHIEVEMENT_KIND, as a UI_ID.
  static int goToScreen(int kind);
  // The text of a task or achievement of that kind: its language pattern with the value in it.
  static std::string goalText(int kind, const std::string& value);

  // The view-only material panel of an award, on the screen.
  static void showMaterialInfo(RootUI& screen, const UD_Material& award);

  // Whether a touch on the widget is to do nothing more.
  using Blocked = std::function<bool(const Widget&)>;
  enum class Click { Sound, Silent };
  // A handler for a screen's own widgets (row buttons, list items): the click sound on press
  // unless silent, then nothing while the screen animates or `blocked` holds; the press effect;
  // the action on release.
  static Widget::TouchHandler rowHandler(RootUI& screen, std::function<void(Widget&)> onRelease,
                                         Blocked blocked = nullptr, Click click = Click::Sound);
  // What such a handler does with one touch.
  static void onRowTouch(RootUI& screen, engine::Ref* sender, engine::TouchPhase type,
                         const std::function<void(Widget&)>& onRelease, const Blocked& blocked = nullptr,
                         Click click = Click::Sound);
  // A gate for widgets that only the running tutorial's widget passes.
  static bool refusedByTutorial(const Widget& widget);
};

}  // namespace orvo
