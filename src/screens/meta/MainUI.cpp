/*
 * Builds the main menu's tabs, keeps their dots and the building markers current, and turns
 * touches and reports into screens. Set-up looks the widgets up once; a timer started on entry
 * then asks the database each second and merely switches their visibility. Tabs are told apart by
 * tag, other widgets by name, and most of both lead to gotoUI, which also checks the locks.
 * Screens pushed by open report back through updateUIData, which goes to gotoUI again. When the
 * menu has come in, checkGuide puts a tutorial before the screen waiting in GameManager.
 */
#include "screens/meta/MainUI.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/app/PlatformManager.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "framework/SceneManager.h"
#include "framework/ScreenFactory.h"
#include "framework/UITool.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/AwardRows.h"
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

using namespace engine;

namespace {

// The layout's name is fixed here; the path given to initUI is ignored.
constexpr const char* kLayout = "ui/MainUI.csb";
constexpr const char* kRedTip = "prefabs/RedTipNode.csb";
constexpr const char* kOkTip = "prefabs/OkTipNode.csb";
constexpr const char* kStoryTip = "prefabs/StoryNode.csb";
constexpr float kTipSeconds = 1.0f;
// Every layout of the menu has at least the three tabs that collect something.
constexpr size_t kBadgeTabs = 3;
// Common text of the building that has nothing to open yet.
constexpr int kComingSoonText = 21;

// A tab's tag names what its touch opens (onMenusTouch); only those of kTabs are built.
enum MENU_TAB : int {
  TAB_ACHIEVEMENTS = 0,
  TAB_TASKS = 1,
  TAB_SIGN_IN = 2,
  TAB_BACKPACK = 4,
  TAB_STORE = 6,
  TAB_GAME_CENTER = 9,
};
// One row per tab. A new tab needs a row here, a tag with a case in onMenusTouch and a child in
// "Menus".
struct Tab {
  int tag;
  const char* icon;  // a sprite frame
  const char* nameKey;
};
// In "Menus" child order. The backpack's tab is the only way to the boxes that rewards give.
constexpr Tab kTabs[] = {{TAB_ACHIEVEMENTS, "commonUI(13).png", "Achieve"},
                         {TAB_TASKS, "commonUI(16).png", "Task"},
                         {TAB_SIGN_IN, "commonUI(34).png", "Daily"},
                         {TAB_BACKPACK, "commonUI(35).png", "Backpack"}};

bool isLocked(int tutorial) {
  return UserDefaultDB::getInstance()->getGuide(tutorial).state == TUTORIAL_LOCKED;
}

}  // namespace

bool MainUI::initUI(const std::string&) { return RootUI::initUI(kLayout); }

bool MainUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  // Needs the base's set-up, which has to succeed first.
  initUnlockInfo();
  initMenuBtn();
  Node* center = getCenterPanel();
  // Pairs each building with the member that keeps its marker. The list does not follow the
  // buildings' numbers: "Factory_4" is the supply shop and "Factory_2" the box room.
  for (auto [building, marker] : {std::pair{"Factory_0", &_wishTip},
                                  {"Factory_1", &_freeGoldOrGemTip},
                                  {"Factory_4", &_supplyTip},
                                  {"Factory_2", &_instituteTip},
                                  {"Factory_3", &_arsenalTip}}) {
    *marker = childNamed(descendantNamed(center, building), "OkTipNode");
    // The member stays null, and updateTip passes over it.
    if (!*marker) continue;
    // The animation loops from here on even while hidden; updateTip only shows or hides the
    // marker.
    UITool::playAnimation(kOkTip, "tipAni", *marker, nullptr, true);
    (*marker)->setVisible(false);
  }
  if (Node* story = childNamed(descendantNamed(getUIPanel(), "LevelButton"), "Icon"))
    UITool::playAnimation(kStoryTip, "tipAni", story, nullptr, true);
  return true;
}

void MainUI::initUnlockInfo() {
  auto* endless = childNamed<Widget>(childNamed(getUIPanel(), "Down"), "EndlessButton");
  // Only the look is set here, once. A tap on the button still goes to gotoUI, which reads the
  // lock afresh and answers with the level needed.
  if (endless && isLocked(TUTORIAL_ENDLESS)) endless->setBright(false);
}

void MainUI::initMenuBtn() {
  const Node* menus = childNamed(getUIPanel(), "Menus");
  // A copy: the tabs' set-up must not depend on the list staying as it is.
  const Node::Children tabs = menus ? menus->getChildren() : Node::Children();
  // Logged but not fatal: the loop below stops at the tabs there are, and tipAni ignores the
  // missing ones.
  if (tabs.size() < kBadgeTabs) logAssetError(kLayout, "\"Menus\" has fewer than three tabs");
  // The shorter list decides: with six children and four rows, four tabs are built and the last
  // two children get no icon, name or listener from here.
  for (size_t i = 0; i < std::min(tabs.size(), std::size(kTabs)); ++i) {
    auto* button = childNamed<Widget>(tabs[i].get(), "MenuBtn");
    // Kept in its place when missing, so that each dot stays on its own tab.
    _menuBtns.push_back(button);
    if (!button) continue;
    button->setTag(kTabs[i].tag);
    auto* icon = childNamed<ui::ImageView>(button, "icon");
    UITool::loadImageView(icon, kTabs[i].icon, true, PictureSource::Frame);
    UITool::adaptMultiLanguage(childNamed(button, "name"), kTabs[i].nameKey);
    addTouchListener(button, [this](Ref* sender, TouchPhase type) { onMenusTouch(sender, type); });
    if (Node* badge = childNamed(button, "TipNode")) onRunUIAni(kRedTip, "tipAni", true, nullptr, badge);
    // Must follow the push_back above, since tipAni ignores an index that _menuBtns does not reach
    // yet. For the backpack, index 3, checkTip answers false, so its dot is hidden here and stays
    // so.
    tipAni(static_cast<int>(i), checkTip(static_cast<int>(i)));
  }
}

void MainUI::onEnter() {
  RootUI::onEnter();
  // The timer does the refreshing, as onUpdate is empty in this class.
  timers().schedule("updateTip", kTipSeconds, [this](float dt) { updateTip(dt); });
}

// Takes the tab's position, not its tag. The two agree for the first three tabs, but the backpack
// has position 3 and tag 4.
bool MainUI::checkTip(int index) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  switch (index) {
    case 0:
      return db->haveNewAchievement();
    case 1:
      return db->haveCompleteTask();
    case 2:
      return db->haveSevenSign();
    default:
      return false;
  }
}

void MainUI::tipAni(int index, bool visible) {
  if (index < 0 || index >= static_cast<int>(_menuBtns.size())) return;
  if (Node* badge = childNamed(_menuBtns[index], "TipNode")) badge->setVisible(visible);
}

void MainUI::updateTip(float) {
  for (int i = 0; i < static_cast<int>(kBadgeTabs); ++i) tipAni(i, checkTip(i));
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Markers the layout lacks are null and are skipped.
  const auto mark = [](Node* marker, bool shown) {
    if (marker) marker->setVisible(shown);
  };
  mark(_wishTip, db->haveWish());
  mark(_freeGoldOrGemTip, db->haveFreeGoldOrGem());
  mark(_supplyTip, db->haveSupply());
  mark(_instituteTip, db->haveInstitute());
  mark(_arsenalTip, db->haveArsenal());
}

// Switches on the tag that initMenuBtn set, so the order of the tabs can change without touching
// this code. The tutorial's refusal is handed to the row helper rather than tested in each case.
void MainUI::onMenusTouch(Ref* sender, TouchPhase type) {
  AwardRows::onRowTouch(
      *this, sender, type,
      [this](Widget& tab) {
        switch (tab.getTag()) {
          case TAB_ACHIEVEMENTS:
            return gotoUI(UI_ACHIEVEMENTS);
          case TAB_TASKS:
            return gotoUI(UI_TASKS);
          case TAB_SIGN_IN:
            return gotoUI(UI_SIGN_IN);
          case TAB_BACKPACK:
            return gotoUI(UI_BACKPACK);
          case TAB_STORE:
            return gotoUI(UI_STORE_GEMS);
          case TAB_GAME_CENTER:
            return PlatformManager::getInstance()->showGameCenter();
          default:
            return;
        }
      },
      AwardRows::refusedByTutorial);
}

void MainUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  GuideManager* guide = GuideManager::getInstance();
  // During a tutorial, only the touch that completes its step acts; `leaving` for those that
  // change the scene.
  const auto allowed = [guide](bool leaving) {
    // Outside a tutorial the guide is not asked at all. During one, the question itself can
    // complete the step, so `allowed` is called inside the branch of the matching name and not
    // ahead of the chain.
    return !guide->haveGuide() || guide->clickCallbackDefault(leaving);
  };
  if (name == "LevelButton") {
    if (allowed(true)) SceneManager::getInstance()->onReplaceScene(SCENE_MAP, TRANSITION_FADE);
  } else if (name == "EndlessButton") {
    if (allowed(false)) gotoUI(UI_ENDLESS_ITEMS);
  } else if (name == "Factory_0") {
    if (allowed(false)) gotoUI(UI_WISH);
  } else if (name == "Factory_1") {
    gotoUI(UI_STORE);
  } else if (name == "Factory_2") {
    if (allowed(false)) gotoUI(UI_BOX_ROOM);
  } else if (name == "Factory_3") {
    if (allowed(true)) SceneManager::getInstance()->onReplaceScene(SCENE_HANGAR, TRANSITION_FADE);
  } else if (name == "Factory_4") {
    if (allowed(false)) gotoUI(UI_SUPPLY_SHOP);
  } else if (name == "Factory_5") {
    SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(kComingSoonText));
  } else if (name == "FighterPackageBtn") {
    open(FighterPackageUI::create());
  } else if (name == "GemPackageBtn") {
    open(GemPackageUI::create());
  }
}

void MainUI::open(RootUI* screen) {
  // A screen that could not be created is null and opens nothing. The forwarder is what brings the
  // screen's reports back to this menu.
  if (screen) pushUI(screen, forwarder());
}

void MainUI::showLockedTip(const std::string& text) {
  SceneManager::getInstance()->showTipDialog(text, this);
}

// Fills the level into the language text "UserUnlock": a tutorial whose guideUnlockLevel is 4 is
// announced as level 5.
void MainUI::showLevelLockedTip(int tutorial) {
  const std::string pattern = GameData::getInstance()->getMLText("UserUnlock");
  // The players see their level counted from 1.
  showLockedTip(UITool::fillPlaceholders(pattern, UserDefaultDB::guideUnlockLevel(tutorial) + 1, "", 256));
}

// The locks are tested here rather than at the buttons, so they hold for taps, reports from other
// screens and the stored screen id alike. Most ids push a screen over the menu; UI_MAP and
// UI_HANGAR replace the whole scene.
void MainUI::gotoUI(int id) {
  switch (id) {
    case UI_WISH:
      if (isLocked(TUTORIAL_WISH)) return showLevelLockedTip(TUTORIAL_WISH);
      return open(WishUI::create());
    case UI_SUPPLY_SHOP:
      if (isLocked(TUTORIAL_SUPPLY)) return showLevelLockedTip(TUTORIAL_SUPPLY);
      return open(ShopUI::create(ShopUI::TAB_SUPPLY));
    case UI_ACHIEVEMENTS:
      return open(AchievementUI::create());
    case UI_SIGN_IN:
      return open(SevenSignUI::create());
    case UI_STORE:
    case UI_STORE_GEMS:
      // The store has no page of its own for 1004: it opens on its gems.
      return open(PayUI::createOnPage(UI_STORE_GEMS));
    case UI_STORE_GOLD:
      return open(PayUI::createOnPage(UI_STORE_GOLD));
    case UI_TASKS:
      return open(TaskUI::create());
    case UI_BACKPACK:
      return open(BackpackUI::create());
    case UI_ENDLESS_ITEMS:
      if (isLocked(TUTORIAL_ENDLESS)) return showLevelLockedTip(TUTORIAL_ENDLESS);
      return open(ScreenFactory::create(SCREEN_ENDLESS_ITEMS));
    case UI_BOX_ROOM:
      if (isLocked(TUTORIAL_BOX_ROOM))
        return showLockedTip(GameData::getInstance()->getMLText("InstituteLock"));
      return open(InstituteUI::create());
    case UI_MAP:
      return SceneManager::getInstance()->onReplaceScene(SCENE_MAP, TRANSITION_FADE);
    case UI_HANGAR:
      return SceneManager::getInstance()->onReplaceScene(SCENE_HANGAR, TRANSITION_FADE);
    case UI_VIP_REWARD:
      // Without a reward waiting, the request is dropped with no tip.
      if (UserDefaultDB::getInstance()->isVipReward()) open(VipRewardUI::create());
      return;
    default:
      return;
  }
}

// The order is the priority: a tutorial already running, then the main menu's, then the endless
// mode's, and only without these the stored screen. The first that applies ends the search, so a
// tutorial and a stored screen never start from the same call.
bool MainUI::checkGuide() {
  GuideManager* guide = GuideManager::getInstance();
  if (guide->haveGuide()) {
    // Back from the hangar, the main menu's tutorial goes on here.
    guide->showGuideUI(TUTORIAL_MAIN_MENU, 9, this, nullptr);
    return true;
  }
  if (guide->startGuide(TUTORIAL_MAIN_MENU, this)) return true;
  // Its next step is on the endless mode's items: without them it would hold every touch.
  if (ScreenFactory::has(SCREEN_ENDLESS_ITEMS) && guide->startGuide(TUTORIAL_ENDLESS, this)) return true;
  // The id is not cleared here but by onOutCallback after this call. Later calls from onCallback
  // then find UI_NONE, which gotoUI ignores, unless a new id has been set.
  gotoUI(GameManager::getInstance()->getUIID());
  return false;
}

void MainUI::onOutCallback() {
  RootUI::onOutCallback();
  GameManager* session = GameManager::getInstance();
  // The hangar is considered only when no tutorial took over, so a running tutorial is not cut off
  // by a change of scene.
  if (checkGuide())
    PlatformManager::getInstance()->setquenNum(0);
  else if (session->getStrengthen())
    SceneManager::getInstance()->onReplaceScene(SCENE_HANGAR, TRANSITION_FADE);
  // Cleared in either case: a stored screen that a tutorial displaced is dropped, not opened
  // later.
  session->setUIID(UI_NONE);
}

void MainUI::updateUIData(int message, int argument) {
  // The message is not looked at, so a screen that reports here must pass a UI_ID or a value that
  // matches none; any matching number opens its screen.
  gotoUI(argument);
  RootUI::updateUIData(message, argument);
}

void MainUI::onCallback(int message, int) {
  // The dots are refreshed at once for any message, while the building markers wait for the next
  // run of the timer.
  for (int i = 0; i < static_cast<int>(kBadgeTabs); ++i) tipAni(i, checkTip(i));
  // The test of the message comes first because checkGuide acts: it can start a tutorial or open a
  // screen.
  if (message == MSG_DATA_CHANGED && checkGuide()) PlatformManager::getInstance()->setquenNum(0);
}

}  // namespace orvo
