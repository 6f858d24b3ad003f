#include <algorithm>
#include <functional>

#include "RewardScreens.h"
#include "core/app/PlatformManager.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "engine/base/Strings.h"
#include "framework/ScreenFactory.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/PayUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

// The main menu with every screen it opens.
class MainMenuTest : public testsupport::RewardScreens {
 protected:
  static GuideManager& guide() { return *GuideManager::getInstance(); }
  static Node* building(int i) { return descendantNamed(&menu(), format("Factory_%d", i)); }
  static ui::Widget* tab(int i) {
    return childNamed<ui::Widget>(descendantNamed(&menu(), "Menus")->getChildren()[i].get(), "MenuBtn");
  }
  // '*' for each tab whose red dot shows, then for each building marker that shows, in
  // "Factory_0" to "Factory_4" order.
  static std::string dots() {
    std::string shown;
    for (int i = 0; i < 4; ++i) shown += tab(i)->getChildByName("TipNode")->isVisible() ? '*' : '.';
    shown += ' ';
    for (int i = 0; i < 5; ++i) shown += building(i)->getChildByName("OkTipNode")->isVisible() ? '*' : '.';
    return shown;
  }
  // Nothing to collect anywhere.
  static void collectEverything() {
    db().getCommon(DAILY_SIGN_IN).state = SLOT_PLACED;
    for (int slot : {DAILY_FREE_GOLD, DAILY_FREE_GEM}) db().getCommon(slot).state = SLOT_COOLING;
    for (UD_Task& task : db().getTasks()) task.state = TASK_CLAIMED;
  }
};

// Each id opens its screen or scene; the wish, the supply shop, the endless items and the box
// room only once their tutorial is no longer locked (pending or done), and until then a tip says
// when they open. Ids of no screen open nothing.
TEST_F(MainMenuTest, EveryIdOpensItsScreenOrSaysWhenItOpens) {
  struct Case {
    int uiId;
    int tutorial;
    const char* opens;  // a screen on the menu, or "scene N"
    const char* lockedTip;
  };
  for (const Case& c :
       {Case{UI_WISH, TUTORIAL_WISH, "WishUI", "Opens at player level 3."},
        Case{UI_SUPPLY_SHOP, TUTORIAL_SUPPLY, "ShopUI", "Opens at player level 5."},
        Case{UI_ACHIEVEMENTS, TUTORIAL_NONE, "AchievementUI", nullptr},
        Case{UI_SIGN_IN, TUTORIAL_NONE, "SevenSignUI", nullptr},
        Case{UI_STORE, TUTORIAL_NONE, "PayUI 1005", nullptr},
        Case{UI_STORE_GEMS, TUTORIAL_NONE, "PayUI 1005", nullptr},
        Case{UI_STORE_GOLD, TUTORIAL_NONE, "PayUI 1006", nullptr},
        Case{UI_TASKS, TUTORIAL_NONE, "TaskUI", nullptr},
        Case{UI_BACKPACK, TUTORIAL_NONE, "BackpackUI", nullptr},
        Case{UI_ENDLESS_ITEMS, TUTORIAL_ENDLESS, "PropSelectUI", "Opens at player level 10."},
        Case{UI_BOX_ROOM, TUTORIAL_BOX_ROOM, "InstituteUI", "Play endless mode to open the box room."},
        Case{UI_MAP, TUTORIAL_NONE, "scene 4", nullptr}, Case{UI_HANGAR, TUTORIAL_NONE, "scene 6", nullptr},
        Case{UI_VIP_REWARD, TUTORIAL_NONE, "", nullptr}, Case{1013, TUTORIAL_NONE, "", nullptr},
        Case{1014, TUTORIAL_NONE, "", nullptr}, Case{UI_NONE, TUTORIAL_NONE, "", nullptr}}) {
    for (int state : {TUTORIAL_LOCKED, TUTORIAL_DUE, TUTORIAL_DONE}) {
      if (c.tutorial == TUTORIAL_NONE && state != TUTORIAL_DONE) continue;
      SCOPED_TRACE(std::to_string(c.uiId) + " with its tutorial in state " + std::to_string(state));
      startOver(SCENE_MAIN);
      if (c.tutorial != TUTORIAL_NONE) db().getGuide(c.tutorial).state = state;
      menu().gotoUI(c.uiId);
      step(kSwitchFrames);

      std::string opened;
      if (scenes().getSceneID() != SCENE_MAIN) opened = "scene " + std::to_string(scenes().getSceneID());
      for (const std::string& screen : host::childScreenNames()) opened += screen;
      if (const auto* store = shown<PayUI>()) opened += " " + std::to_string(store->getPage());
      if (c.lockedTip && state == TUTORIAL_LOCKED) {
        EXPECT_EQ(opened, "TipDialogUI");
        EXPECT_EQ(textOf("Info"), c.lockedTip);
      } else {
        EXPECT_EQ(opened, c.opens);
      }
    }
  }
}

// The tab dots and the building markers follow the saved state, the markers from the first
// refresh a second after the menu is entered.
TEST_F(MainMenuTest, TheDotsAndMarkersShowWhatCanBeCollected) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* shown;
  };
  const auto box = [](int state) { db().getBox(0).state = state; };
  for (const Case& c : {
           Case{"nothing", [] {}, ".... ....."},
           Case{"a claimable sub-achievement", [] { db().getMainAchievement(3).state = TASK_CLAIMABLE; },
                "*... ....."},
           Case{"a claimed main achievement", [] { db().getMainAchievement(3).state = TASK_CLAIMED; },
                ".... ....."},
           Case{"a claimable task", [] { db().getTask(2).state = TASK_CLAIMABLE; }, ".*.. ....."},
           Case{"today's sign-in", [] { db().getCommon(DAILY_SIGN_IN).state = SLOT_READY; }, "..*. ....."},
           Case{"a free wish, wishes locked", [] { db().getCommon(DAILY_GOLD_WISH).state = SLOT_FREE; },
                ".... ....."},
           Case{"a free gem wish",
                [] {
                  db().getGuide(TUTORIAL_WISH).state = TUTORIAL_DUE;
                  db().getCommon(DAILY_GEM_WISH).state = SLOT_FREE;
                },
                ".... *...."},
           Case{"wishes cooling down",
                [] {
                  db().getGuide(TUTORIAL_WISH).state = TUTORIAL_DONE;
                  for (int slot : {DAILY_GOLD_WISH, DAILY_GEM_WISH})
                    db().getCommon(slot).state = SLOT_COOLING;
                },
                ".... ....."},
           Case{"free gold by video", [] { db().getCommon(DAILY_FREE_GOLD).state = SLOT_FREE; },
                ".... .*..."},
           Case{"free gems by video ready", [] { db().getCommon(DAILY_FREE_GEM).state = SLOT_READY; },
                ".... .*..."},
           Case{"a free new stock",
                [] {
                  db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DONE;
                  db().getCommon(DAILY_SUPPLY).state = SLOT_FREE;
                },
                ".... ....*"},
           Case{"a free new stock, the shop locked", [] { db().getCommon(DAILY_SUPPLY).state = SLOT_FREE; },
                ".... ....."},
           Case{"a box waiting to start",
                [&] {
                  db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE;
                  box(SLOT_PLACED);
                },
                ".... ..*.."},
           Case{"a box ready",
                [&] {
                  db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE;
                  box(SLOT_READY);
                },
                ".... ..*.."},
           Case{"a box opening",
                [&] {
                  db().getGuide(TUTORIAL_BOX_ROOM).state = TUTORIAL_DONE;
                  box(SLOT_RUNNING);
                },
                ".... ....."},
           Case{"a box ready, the room locked", [&] { box(SLOT_READY); }, ".... ....."},
           Case{"a wingman's pieces", [] { db().getMaterial(MATERIAL_WINGMAN, 2).count = 10; }, ".... ...*."},
       }) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    collectEverything();
    c.make();
    menu().onCallback(MSG_CLOSED, 0);
    step(60);
    EXPECT_EQ(dots(), c.shown);
  }
}

// The first refresh of the markers comes a second after the menu is entered; the tab dots show
// from the start.
TEST_F(MainMenuTest, TheMarkersWaitForTheirFirstRefresh) {
  scenes().onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
  step(40);  // the new menu is entered half way through the fade
  EXPECT_EQ(dots(), ".**. .....");
  step(60);
  EXPECT_EQ(dots(), ".**. .*...");
}

// Reports from the screens it opened reach the menu's router whatever their message, and go on
// to the scene. A change of data also starts a tutorial that has become due.
TEST_F(MainMenuTest, ReportsOpenWhatTheyNameRefreshTheDotsAndStartDueTutorials) {
  db().getTask(0).state = TASK_CLAIMED;
  menu().updateUIData(MSG_CLOSED, 0);
  step(kSettleFrames);
  EXPECT_TRUE(host::childScreenNames().empty());
  EXPECT_EQ(dots().substr(0, 4), "..*.");

  menu().updateUIData(MSG_GO_TO, UI_ACHIEVEMENTS);
  step(kSettleFrames);
  EXPECT_EQ(host::childScreenNames(), Names({"AchievementUI"}));

  startOver(SCENE_MAIN);
  menu().updateUIData(MSG_VIP_REWARD, UI_VIP_REWARD);
  step(kSettleFrames);
  EXPECT_TRUE(host::childScreenNames().empty());
  db().setVip(true);
  db().setVipRewarded(false);
  menu().updateUIData(MSG_VIP_REWARD, UI_VIP_REWARD);
  step(kSettleFrames);
  EXPECT_EQ(host::childScreenNames(), Names({"VipRewardUI"}));

  startOver(SCENE_MAIN);
  PlatformManager::getInstance()->setquenNum(4);
  GameManager::getInstance()->setUIID(UI_TASKS);
  menu().updateUIData(MSG_DATA_CHANGED, 0);
  step(kSettleFrames);
  EXPECT_EQ(host::childScreenNames(), Names({"TaskUI"}));  // the screen left to be opened here
  EXPECT_EQ(PlatformManager::getInstance()->getquenNum(), 4);

  startOver(SCENE_MAIN);
  PlatformManager::getInstance()->setquenNum(4);
  db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DUE;
  menu().updateUIData(MSG_CLOSED, 0);
  EXPECT_FALSE(guide().haveGuide());
  menu().updateUIData(MSG_DATA_CHANGED, 0);
  step(kSettleFrames);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_ENDLESS, 0));
  EXPECT_EQ(PlatformManager::getInstance()->getquenNum(), 0);
}

// Once it has appeared, the menu opens the screen that the hangar left for it, then goes on to
// the hangar when the defeat screen asked for it; a due tutorial comes before both.
TEST_F(MainMenuTest, AppearingOpensTheScreenLeftForItThenTheHangarUnlessATutorialIsDue) {
  GameManager* session = GameManager::getInstance();
  session->setUIID(UI_ACHIEVEMENTS);
  session->setStrengthen(true);
  scenes().onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
  const RefPtr<RootScene> mainScene(&scene());
  for (int frame = 0; frame < 2 * kSwitchFrames && scenes().getSceneID() == SCENE_MAIN; ++frame) step();
  ASSERT_EQ(scenes().getSceneID(), SCENE_HANGAR);
  // The menu fades out with the achievements open on it.
  const auto& opened = mainScene->getScreens().front()->getChildren();
  EXPECT_TRUE(std::any_of(opened.begin(), opened.end(),
                          [](const auto& child) { return dynamic_cast<AchievementUI*>(child.get()); }));
  EXPECT_EQ(session->getUIID(), UI_NONE);

  db().getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  PlatformManager::getInstance()->setquenNum(3);
  session->setUIID(UI_TASKS);
  session->setStrengthen(true);
  switchTo(SCENE_MAIN);
  step(kSettleFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 0));
  EXPECT_TRUE(host::childScreenNames().empty());
  EXPECT_EQ(session->getUIID(), UI_NONE);
  EXPECT_EQ(PlatformManager::getInstance()->getquenNum(), 0);
}

// The buildings, the campaign and endless buttons and the offers lead where they say; "Factory_5"
// only tells that it is coming.
TEST_F(MainMenuTest, TheButtonsLeadToTheirScreens) {
  struct Case {
    const char* widget;
    const char* opens;
  };
  for (const Case& c :
       {Case{"LevelButton", "scene 4"}, Case{"Factory_3", "scene 6"}, Case{"Factory_0", "WishUI"},
        Case{"Factory_1", "PayUI"}, Case{"Factory_2", "InstituteUI"}, Case{"Factory_4", "ShopUI"},
        Case{"EndlessButton", "PropSelectUI"}, Case{"FighterPackageBtn", "FighterPackageUI"},
        Case{"GemPackageBtn", "GemPackageUI"}, Case{"Factory_5", "tip Coming soon."}}) {
    SCOPED_TRACE(c.widget);
    startOver(SCENE_MAIN);
    for (int tutorial : {TUTORIAL_WISH, TUTORIAL_SUPPLY, TUTORIAL_ENDLESS, TUTORIAL_BOX_ROOM})
      db().getGuide(tutorial).state = TUTORIAL_DONE;
    EXPECT_TRUE(game->tapWidget(c.widget));
    step(2);
    std::string opened;
    for (const std::string& tip : tips()) opened += "tip " + tip;
    step(kSwitchFrames);
    if (scenes().getSceneID() != SCENE_MAIN) opened = "scene " + std::to_string(scenes().getSceneID());
    for (const std::string& screen : host::childScreenNames()) opened += screen;
    EXPECT_EQ(opened, c.opens);
  }
}

// Until the endless mode's tutorial is unlocked its button is greyed, and still answers with the
// level that opens it; once due, the menu starts that tutorial, whose first step leads there,
// when there is a screen of items to lead to.
TEST_F(MainMenuTest, TheEndlessButtonIsGreyedUntilItsTutorialAndThenLeadsThroughIt) {
  auto* endless = dynamic_cast<ui::Widget*>(descendantNamed(&menu(), "EndlessButton"));
  EXPECT_FALSE(endless->isBright());
  press("EndlessButton");
  EXPECT_EQ(host::childScreenNames(), Names({"TipDialogUI"}));
  EXPECT_EQ(textOf("Info"), "Opens at player level 10.");

  db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DUE;
  const ScreenFactory::Maker items = *Makers<ScreenFactory::Maker>::find(SCREEN_ENDLESS_ITEMS);
  ScreenFactory::add(SCREEN_ENDLESS_ITEMS, nullptr);
  switchTo(SCENE_MAIN);
  step(kSettleFrames);
  EXPECT_FALSE(guide().haveGuide());  // its next step would wait for a screen that is not there

  ScreenFactory::add(SCREEN_ENDLESS_ITEMS, items);
  switchTo(SCENE_MAIN);
  step(kSettleFrames);
  EXPECT_TRUE(dynamic_cast<ui::Widget*>(descendantNamed(&menu(), "EndlessButton"))->isBright());
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_ENDLESS, 0));
  press("Factory_0");  // held back: the step waits for the endless button
  EXPECT_TRUE(host::childScreenNames().empty());
  press("EndlessButton");
  EXPECT_EQ(host::childScreenNames(), Names({"PropSelectUI"}));
  EXPECT_TRUE(guide().isGuiding(TUTORIAL_ENDLESS, 1));
}

// Each tab opens its screen; while a tutorial waits for another widget a tab only clicks.
TEST_F(MainMenuTest, TheTabsOpenTheirScreensUnlessATutorialWaitsElsewhere) {
  const char* screens[] = {"AchievementUI", "TaskUI", "SevenSignUI", "BackpackUI"};
  const Names names = {"Achievements", "Tasks", "Sign-in", "Backpack"};
  Names shownNames;
  for (int i = 0; i < 4; ++i) {
    shownNames.push_back(textIn(tab(i), "name"));
    EXPECT_EQ(pictureOf(tab(i)->getChildByName("icon")),
              std::vector<std::string>(
                  {"commonUI(13).png", "commonUI(16).png", "commonUI(34).png", "commonUI(35).png"})[i]);
    tapOn(tab(i));
    step(kSettleFrames);
    EXPECT_EQ(host::childScreenNames(), Names({screens[i]}));
    startOver(SCENE_MAIN);
  }
  EXPECT_EQ(shownNames, names);

  db().getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  switchTo(SCENE_MAIN);
  step(kSettleFrames);
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 0));
  const long clicks = plays(SOUND_BUTTON);
  tapOn(tab(1));
  step(kSettleFrames);
  EXPECT_TRUE(host::childScreenNames().empty());
  EXPECT_EQ(plays(SOUND_BUTTON), clicks + 1);
}

}  // namespace
