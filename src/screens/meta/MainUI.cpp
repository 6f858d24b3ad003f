#include "screens/meta/MainUI.h"

#include <utility>

#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/BackpackUI.h"
#include "screens/meta/FighterPackageUI.h"
#include "screens/meta/GemPackageUI.h"
#include "screens/meta/InstituteUI.h"
#include "screens/meta/PayUI.h"
#include "screens/meta/SevenSignUI.h"
#include "screens/meta/ShopUI.h"
#include "screens/meta/TaskUI.h"
#include "screens/meta/VipRewardUI.h"
#include "screens/meta/WishUI.h"

namespace orvo {

namespace {

// The screens of the "Menus" tabs, by the tab's tag.
constexpr int kMenuTabScreens[] = {UI_ACHIEVEMENTS, UI_TASKS, UI_SIGN_IN};
// The buildings that open a screen, each once its tutorial is unlocked.
constexpr std::pair<const char*, int> kBuildings[] = {
    {"Factory_0", UI_WISH}, {"Factory_2", UI_BOX_ROOM}, {"Factory_4", UI_SUPPLY_SHOP}};

// Whether the tutorial that opens a building is still locked.
bool isLocked(int tutorial) {
  return UserDefaultDB::getInstance()->getGuide(tutorial).state == TUTORIAL_LOCKED;
}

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
  for (const auto& [building, id] : kBuildings) {
    GuideManager* guide = GuideManager::getInstance();
    if (name == building && (!guide->haveGuide() || guide->clickCallbackDefault(false))) gotoUI(id);
  }
  if (name == "FighterPackageBtn") pushUI(FighterPackageUI::create(), forwarder());
  if (name == "GemPackageBtn") pushUI(GemPackageUI::create(), forwarder());
}

void MainUI::updateUIData(int message, int argument) {
  gotoUI(argument);
  RootUI::updateUIData(message, argument);
}

void MainUI::showUnlockTip(int level) {
  const std::string text =
      level > 0 ? UITool::fillPlaceholders(GameData::getInstance()->getMLText("UserUnlock"), level, "", 256)
                : GameData::getInstance()->getMLText("InstituteLock");
  SceneManager::getInstance()->showTipDialog(text, this);
}

void MainUI::gotoUI(int id) {
  switch (id) {
    case UI_WISH:
      if (isLocked(TUTORIAL_WISH)) return showUnlockTip(3);
      return pushUI(WishUI::create(), forwarder());
    case UI_SUPPLY_SHOP:
      if (isLocked(TUTORIAL_SUPPLY)) return showUnlockTip(5);
      return pushUI(ShopUI::create(ShopUI::TAB_SUPPLY), forwarder());
    case UI_BACKPACK:
      return pushUI(BackpackUI::create(), forwarder());
    case UI_BOX_ROOM:
      if (isLocked(TUTORIAL_BOX_ROOM)) return showUnlockTip(0);
      return pushUI(InstituteUI::create(), forwarder());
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
