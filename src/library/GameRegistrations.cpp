/*
 * Connects the ids and interfaces of the lower layers to the concrete classes of the battle and
 * the screens. registerGame runs the four steps in turn, before orvo_app_start loads the
 * application. The lines record types and functions, so that a scene or screen can later be made
 * from its id alone.
 */
#include "library/GameRegistrations.h"

#include "battle/BattleProvider.h"
#include "battle/BattleScreens.h"
#include "battle/FormationManager.h"
#include "battle/GameScene.h"
#include "battle/PhysicsShapeCache.h"
#include "battle/PoolManager.h"
#include "core/app/AdsManager.h"
#include "core/app/AppManager.h"
#include "core/app/DBManager.h"
#include "core/app/IapManager.h"
#include "core/app/ManagerRegistry.h"
#include "core/app/PlatformManager.h"
#include "core/app/RemoteManager.h"
#include "core/app/ResManager.h"
#include "core/app/SocialManager.h"
#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneFactory.h"
#include "framework/SceneManager.h"
#include "framework/ScreenFactory.h"
#include "framework/scenes/LoadScene.h"
#include "screens/campaign/EndUI.h"
#include "screens/campaign/FailUI.h"
#include "screens/campaign/GameUI.h"
#include "screens/campaign/GuideUI.h"
#include "screens/campaign/MapScene.h"
#include "screens/campaign/PauseUI.h"
#include "screens/campaign/PlotUI.h"
#include "screens/campaign/PropSelectUI.h"
#include "screens/campaign/ReviveUI.h"
#include "screens/campaign/SkillUI.h"
#include "screens/campaign/SucUI.h"
#include "screens/meta/ExitUI.h"
#include "screens/meta/MainScene.h"
#include "screens/meta/PayUI.h"
#include "screens/meta/PlaneScene.h"
#include "screens/meta/SetUI.h"
#include "screens/meta/UserUpgradeUI.h"
#include "screens/meta/VipRewardUI.h"

namespace orvo {

namespace {

void registerManagers() {
  using Lifetime = ManagerLifetime;
  // Released at unload, in this order.
  ManagerRegistry::add<UserDefaultDB>(Lifetime::Unload);
  // A line's place here is its place in the release: UserDefaultDB goes first and GuideManager
  // last, so moving one changes what the others can still reach at unload.
  ManagerRegistry::add<SoundManager>(Lifetime::Unload);
  ManagerRegistry::add<PhysicsShapeCache>(Lifetime::Unload);
  ManagerRegistry::add<SceneManager>(Lifetime::Unload);
  ManagerRegistry::add<PoolManager>(Lifetime::Unload);
  ManagerRegistry::add<GameData>(Lifetime::Unload);
  ManagerRegistry::add<GuideManager>(Lifetime::Unload);
  // Living as long as the process.
  ManagerRegistry::add<AppManager>(Lifetime::Process);
  ManagerRegistry::add<GameManager>(Lifetime::Process);
  ManagerRegistry::add<PlatformManager>(Lifetime::Process);
  ManagerRegistry::add<FormationManager>(Lifetime::Process);
  ManagerRegistry::add<AdsManager>(Lifetime::Process);
  ManagerRegistry::add<IapManager>(Lifetime::Process);
  ManagerRegistry::add<RemoteManager>(Lifetime::Process);
  ManagerRegistry::add<SocialManager>(Lifetime::Process);
  ManagerRegistry::add<StatsManager>(Lifetime::Process);
  ManagerRegistry::add<DBManager>(Lifetime::Process);
  ManagerRegistry::add<ResManager>(Lifetime::Process);
}

void registerServices() {
  // Hands over a function instead of the instance, so this line itself need not create the
  // manager; the spelled-out return type turns the SceneManager pointer into the interface's.
  SceneService::provide([]() -> SceneService* { return SceneManager::getInstance(); });
  BattleService::provide(&BattleProvider::instance);
}

void registerScenes() {
  // LoadScene serves two ids; the second argument is the mode that picks its screen, here LoadUI.
  SceneFactory::add<LoadScene>(SCENE_LOAD, LOAD_START_UP);
  SceneFactory::add<MainScene>(SCENE_MAIN);
  SceneFactory::add<MapScene>(SCENE_MAP);
  SceneFactory::add<PlaneScene>(SCENE_HANGAR, false);
  SceneFactory::add<GameScene>(SCENE_BATTLE, true);
  // Shows GameLoadUI, whose timer then replaces this scene with SCENE_BATTLE. EndUI starts another
  // run this way, while LoadUI enters the tutorial battle without it.
  SceneFactory::add<LoadScene>(SCENE_BATTLE_LOAD, LOAD_BATTLE);
}

// The screens that the framework and the battle open. The battle's (BATTLE_SCREEN) join here
// as they are built.
void registerScreens() {
  // The number given with the id means something different per screen: the page here, the level
  // for SCREEN_LEVEL_UP and the skill for SCREEN_SKILL. A screen that needs it is registered with
  // a lambda that passes it on; the others name their type alone.
  ScreenFactory::add(SCREEN_STORE, [](int page) -> RootUI* { return PayUI::createOnPage(page); });
  ScreenFactory::add<SetUI>(SCREEN_SETTINGS);
  ScreenFactory::add<ExitUI>(SCREEN_EXIT);
  ScreenFactory::add(SCREEN_LEVEL_UP, [](int level) -> RootUI* { return UserUpgradeUI::create(level); });
  ScreenFactory::add<VipRewardUI>(SCREEN_VIP_REWARD);
  ScreenFactory::add<GuideUI>(SCREEN_GUIDE);
  ScreenFactory::add<GameUI>(SCREEN_BATTLE_HUD);
  ScreenFactory::add<ReviveUI>(SCREEN_REVIVE);
  ScreenFactory::add<FailUI>(SCREEN_DEFEAT);
  ScreenFactory::add<SucUI>(SCREEN_VICTORY);
  ScreenFactory::add(SCREEN_SKILL, [](int skill) -> RootUI* { return SkillUI::create(skill); });
  ScreenFactory::add<PauseUI>(SCREEN_PAUSE);
  ScreenFactory::add<PlotUI>(SCREEN_STORY);
  ScreenFactory::add<EndUI>(SCREEN_ENDLESS_RESULT);
  ScreenFactory::add<PropSelectUI>(SCREEN_ENDLESS_ITEMS);
}

}  // namespace

void registerGame() {
  registerManagers();
  registerServices();
  registerScenes();
  registerScreens();
}

}  // namespace orvo
