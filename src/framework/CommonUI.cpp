/*
 * Shows the saved user's gold, gems, experience and level in widgets that are looked up by name
 * once, at set-up. Every frame, and also on each message to onCallback, refresh() reads the user
 * from UserDefaultDB again, so no number is cached here. The store button opens a child screen
 * whose messages go on to this screen's opener; the settings screen gets no callback.
 */
#include "framework/CommonUI.h"

#include "core/data/UserDefaultDB.h"
#include "framework/ScreenFactory.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

namespace {

void show(ui::TextBase* text, int64_t number) {
  if (text) text->setString(std::to_string(number));
}

}  // namespace

bool CommonUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  const Node* up = childNamed(getCenterPanel(), "Up");
  const Node* expPanel = childNamed(up, "ExpPanel");
  _gold = childNamed<ui::TextBase>(childNamed(up, "GoldPanel"), "Gold");
  _gems = childNamed<ui::TextBase>(childNamed(up, "GemPanel"), "Gem");
  _exp = childNamed<ui::TextBase>(expPanel, "Exp");
  _expNeeded = childNamed<ui::TextBase>(expPanel, "ExpAll");
  _level = childNamed<ui::TextBase>(up, "LV");
  _expBar = childNamed<ui::LoadingBar>(expPanel, "ExpBar");
  _badge = descendantNamed(descendantNamed(up, "BuyButton"), "TipNode");
  UITool::playAnimation("prefabs/RedTipNode.csb", "tipAni", _badge, nullptr, true);
  return true;
}

void CommonUI::onUpdate(float) {
  refresh();
  if (_badge) _badge->setVisible(UserDefaultDB::getInstance()->haveFreeGoldOrGem());
}

void CommonUI::refresh() {
  const User& user = UserDefaultDB::getInstance()->getUser();
  show(_gold, user.gold);
  show(_gems, user.gem);
  show(_exp, user.exp);
  show(_expNeeded, user.expNext);
  // The stored level counts from 0, so a stored 0 is shown as 1.
  show(_level, int64_t{user.level} + 1);
  // Widened to 64 bits before the multiplication, so exp * 100 cannot overflow an int. The
  // division drops the fraction: 1 of 3 gives 33. A need of 0 gives an empty bar instead of a
  // division by zero.
  const int64_t percent = user.expNext == 0 ? 0 : int64_t{user.exp} * 100 / user.expNext;
  if (_expBar) _expBar->setPercent(static_cast<float>(percent));
}

void CommonUI::onTEnd(Widget* widget) {
  if (widget->getName() == "BuyButton")
    pushUI(ScreenFactory::create(SCREEN_STORE, UI_STORE_GEMS), forwarder());
  if (widget->getName() == "SetButton") pushUI(ScreenFactory::create(SCREEN_SETTINGS), nullptr);
}

}  // namespace orvo
