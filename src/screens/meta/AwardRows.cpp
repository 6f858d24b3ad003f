/*
 * Builds and fills the rows of award lists and routes the touches on them. A screen makes a row
 * from a prefab, fills its award icons and sets its claim button by task state. Row and award
 * index travel in the icon's tag, so the release callback can recover both from the widget alone.
 * All touches end in onRowTouch, which decides about sound, gating, press effect and action in
 * that order.
 */
#include "screens/meta/AwardRows.h"

#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr Size kRowSize = {1100, 220};

}  // namespace

// The prefab's node sits at (550, 110), the middle of the row, and carries kRowNodeTag so that
// rowNode can find it again. The row's own tag is the caller's.
ui::Panel* AwardRows::createRow(const std::string& prefab, int tag) {
  Node* node = UITool::loadCsb(prefab);
  if (!node) return nullptr;
  ui::Panel* row = ui::Panel::create();
  row->setContentSize(kRowSize);
  row->setTag(tag);
  node->setPosition({kRowSize.width / 2, kRowSize.height / 2});
  UITool::forEachWidget(node, [](Widget*) {});  // the name markers
  row->addChild(node, 0, kRowNodeTag);
  return row;
}

// An award whose slot or icon is absent from the layout is skipped, and the later ones are still
// filled.
void AwardRows::showRowAwards(RootUI& screen, Node* panel, int row, const std::vector<UD_Material>& awards,
                              std::function<void(Widget&)> onRelease) {
  for (int k = 0; k < static_cast<int>(awards.size()); ++k) {
    Widget* icon = showAward(childNamed(panel, format("award_%d", k)), awards[k]);
    if (!icon) continue;
    // Row 3, award 2 becomes tag 3002, which rowOf divides back to 3 and awardOf reduces to 2.
    // This holds while a row has fewer than 1000 awards.
    icon->setTag(row * kAwardTagStride + k);
    icon->setTouchEnabled(true);
    screen.addTouchListener(icon, rowHandler(screen, onRelease));
  }
}

ui::Widget* AwardRows::showAward(Node* node, const UD_Material& award) {
  auto* icon = descendantNamed<Widget>(node, "Icon");
  UITool::loadImageView(icon, format("material%d_(%d).png", award.type, award.id), false,
                        PictureSource::Frame);
  // The count is looked for inside the icon first; without an icon the whole node is searched, so
  // the number still appears.
  if (auto* count = descendantNamed<ui::TextBase>(icon ? icon : node, "num"))
    count->setString(std::to_string(award.count));
  return icon;
}

void AwardRows::addCountLabel(Node* icon, int count) {
  ui::Text* label = ui::Text::create(std::to_string(count), 48);
  label->setAnchorPoint({0, 0.5f});
  label->setScale(0.8f, 0.9f);
  label->setPosition({15, 31});
  label->setName("num");
  icon->addChild(label);
}

// Any state that is neither claimable nor claimed counts as unfinished, and only then does the
// progress text stay visible.
void AwardRows::showClaimButton(Node* button, Node* info, int state) {
  const char* key = state == TASK_CLAIMABLE ? "Get" : state == TASK_CLAIMED ? "Got" : "Go";
  const char* picture = state == TASK_CLAIMABLE ? "commonUI(7).png"
                        : state == TASK_CLAIMED ? "commonUI(10).png"
                                                : "commonUI(6).png";
  if (auto* text = childNamed<ui::TextBase>(button, "text"))
    text->setString(GameData::getInstance()->getMLText(key));
  // Other node types keep their picture and change only their text.
  if (auto* picturedButton = dynamic_cast<ui::Button*>(button))
    picturedButton->loadTextures(picture, "", "", PictureSource::Frame);
  if (info) info->setVisible(state != TASK_CLAIMABLE && state != TASK_CLAIMED);
}

// Widening to 64 bits comes before the multiplication, since a progress of 30,000,000 times 100
// would overflow an int. The result is truncated and not capped: 2 of 3 gives 66, 5 of 4 gives
// 125.
int AwardRows::percent(int progress, int target) {
  return target == 0 ? 0 : static_cast<int>(int64_t{progress} * 100 / target);
}

// Kinds without a case of their own lead to the hangar.
int AwardRows::goToScreen(int kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 8:
    case 13:
    case 14:
    case 93:
      return UI_MAP;
    case 4:
    case 5:
    case 7:
      return UI_ENDLESS_ITEMS;
    case 9:
    case 10:
    case 11:
    case 12:
      return UI_WISH;
    default:
      return UI_HANGAR;
  }
}

std::string AwardRows::goalText(int kind, const std::string& value) {
  return fillPlaceholder(GameData::getInstance()->getSubAchievementNameVector(kind), value);
}

void AwardRows::showMaterialInfo(RootUI& screen, const UD_Material& award) {
  MaterialInfoUI* panel = MaterialInfoUI::create(INFO_VIEW);
  if (!panel) return;
  panel->initMaterialInfo(award);
  screen.pushUI(panel, nullptr);
}

// The handler holds the screen by reference, so it must not be called after the screen is gone.
// The callbacks are moved in and live as long as the handler.
ui::Widget::TouchHandler AwardRows::rowHandler(RootUI& screen, std::function<void(Widget&)> onRelease,
                                               Blocked blocked, Click click) {
  return [&screen, onRelease = std::move(onRelease), blocked = std::move(blocked), click](
             Ref* sender, TouchPhase type) { onRowTouch(screen, sender, type, onRelease, blocked, click); };
}

void AwardRows::onRowTouch(RootUI& screen, Ref* sender, TouchPhase type,
                           const std::function<void(Widget&)>& onRelease, const Blocked& blocked,
                           Click click) {
  auto* widget = dynamic_cast<Widget*>(sender);
  if (!widget) return;
  // The click comes before the gate below, so a press that is then blocked is still heard.
  if (type == TouchPhase::Began && click == Click::Sound)
    SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  // The gate is asked again in every phase: a press that passed it does not act if the screen is
  // animating by the time of release.
  if (screen.isUIAni() || (blocked && blocked(*widget))) return;
  const RefPtr<RootUI> keepAlive(&screen);  // the action may close the screen
  switch (type) {
    case TouchPhase::Began:
      return widget->runAction(RootUI::touchBeginAction(0));
    case TouchPhase::Cancelled:
      return widget->runAction(RootUI::touchEndAction(0));
    case TouchPhase::Ended:
      widget->runAction(RootUI::touchEndAction(0));
      return onRelease(*widget);
    case TouchPhase::Moved:
      return;
  }
}

bool AwardRows::refusedByTutorial(const Widget& widget) {
  return !GuideManager::getInstance()->isTouchFlag(widget.getName());
}

}  // namespace orvo
