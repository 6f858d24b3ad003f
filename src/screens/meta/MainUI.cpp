#include "screens/meta/MainUI.h"

#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/FighterPackageUI.h"
#include "screens/meta/GemPackageUI.h"
#include "screens/meta/PayUI.h"
#include "screens/meta/SevenSignUI.h"
#include "screens/meta/TaskUI.h"
#include "screens/meta/VipRewardUI.h"

namespace orvo {

namespace {

// The screens of the "Menus" tabs, by the tab's tag.
constexpr int kMenuTabScreens[] = {UI_ACHIEVEMENTS, UI_TASKS, UI_SIGN_IN};

}  // namespace

void MainUI::onEnter() {
  RootUI::onEnter();
  refreshBadges();
}

void MainUI::onOutCallback() {
  RootUI::onOutCallback();
  if (GameManager::getInstance()->getStrengthen()) gotoUI(UI_HANGAR);
}

void MainUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "LevelButton") gotoUI(UI_MAP);
  if (name == "Factory_1") gotoUI(UI_STORE);
  if (name == "Factory_3") gotoUI(UI_HANGAR);
  if (name == "MenuBtn" && widget->getTag() >= 0 &&
      widget->getTag() < static_cast<int>(std::size(kMenuTabScreens)))
    gotoUI(kMenuTabScreens[widget->getTag()]);
  if (name == "FighterPackageBtn") pushUI(FighterPackageUI::create(), forwarder());
  if (name == "GemPackageBtn") pushUI(GemPackageUI::create(), forwarder());
}

void MainUI::updateUIData(int message, int argument) {
  gotoUI(argument);
  RootUI::updateUIData(message, argument);
}

void MainUI::gotoUI(int id) {
  switch (id) {
    case UI_STORE:
    case UI_STORE_GEMS:
      return pushUI(PayUI::createOnPage(UI_STORE_GEMS), forwarder());
    case UI_STORE_GOLD:
      return pushUI(PayUI::createOnPage(UI_STORE_GOLD), forwarder());
    case UI_ACHIEVEMENTS:
      return pushUI(AchievementUI::create(), forwarder());
    case UI_SIGN_IN:
      return pushUI(SevenSignUI::create(), forwarder());
    case UI_TASKS:
      return pushUI(TaskUI::create(), forwarder());
    case UI_MAP:
      return SceneManager::getInstance()->onReplaceScene(SCENE_MAP, TRANSITION_FADE);
    case UI_HANGAR:
      return SceneManager::getInstance()->onReplaceScene(SCENE_HANGAR, TRANSITION_FADE);
    case UI_VIP_REWARD:
      if (UserDefaultDB::getInstance()->isVipReward()) pushUI(VipRewardUI::create(), forwarder());
      return;
    default:
      return;
  }
}

void MainUI::refreshBadges() {
  const Node* menus = childNamed(getUIPanel(), "Menus");
  if (!menus) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const bool waiting[] = {db->haveNewAchievement(), db->haveCompleteTask(), db->haveSevenSign()};
  for (size_t i = 0; i < std::min(std::size(waiting), menus->getChildren().size()); ++i) {
    if (Node* badge = menus->getChildren()[i]->findByName("TipNode")) badge->setVisible(waiting[i]);
  }
}

}  // namespace orvo
