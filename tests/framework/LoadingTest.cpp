/*
 * Runs the start of the game frame by frame, from the loading screen to the first scene after it.
 * framesToLoad() counts the steps until the load reports LOAD_DONE, and the tests compare that
 * count while they vary the order of textures, break asset files or change the stored tutorial
 * state. Replaced assets and stored values have to be in place before the launch that reads them.
 * The later tests begin at the start panel and follow its buttons and the login callback.
 */
#include "battle/PhysicsShapeCache.h"
#include "core/app/SocialManager.h"
#include "core/data/GameManager.h"
#include "engine/files/Json.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "framework/loading/LoadUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct LoadingTest : testsupport::GameTest {
  // The cast to a reference throws when another screen is on top, so a test can't go on with the
  // wrong one.
  static LoadUI& screen() { return dynamic_cast<LoadUI&>(topScreen()); }
  // The frames it takes from here to the end of the load.
  int framesToLoad() {
    int frames = 0;
    // The cap turns a load that hangs into a wrong count of 500 instead of an endless test.
    for (; screen().getLoadProcess() != LOAD_DONE && frames < 500; ++frames) step();
    return frames;
  }
};

TEST_F(LoadingTest, TheLoadTakesThirtyThreeTicksAndLeavesEverythingReady) {
  launch();
  step();  // the scene enters
  // findWidget passes over the button while it is hidden; once the load is done the same call
  // finds it.
  EXPECT_EQ(game->findWidget("StartBtn"), nullptr);
  EXPECT_EQ(framesToLoad(), 33);
  EXPECT_TRUE(db().isComplete());
  EXPECT_NE(PhysicsShapeCache::getInstance()->getBodyDef("boss(9)"), nullptr);
  EXPECT_TRUE(SpriteFrameCache::getInstance().contains("material7_(4).png"));
  EXPECT_NE(game->findWidget("StartBtn"), nullptr);
  EXPECT_FALSE(scene().findByName("LoadNode")->isVisible());
  EXPECT_EQ(javaCalls("jniFetchRemoteConfig").size(), 1u);
}

TEST_F(LoadingTest, TheLoadWaitsForTheLastTextureWhateverTheirOrderAndEvenIfOneFails) {
  Names names;
  const Value list = readJsonFile(testsupport::assetsDir() + "/json/res.json");
  for (const Value& texture : list["png"].asValueVector()) names.push_back(texture.asString());
  std::sort(names.begin(), names.end());
  // With two names order[1] would be the last texture as well as the failing one; from three on
  // the two roles are apart.
  ASSERT_GE(names.size(), 3u);
  // Every texture once last and once the failing one, and the whole list backwards: each order
  // of completion the load could mix up, without playing all n! of them.
  std::vector<Names> orders;
  // For A, B, C this gives ABC, BCA and CAB: C, A and B come last in turn, and B, C and A stand at
  // index 1, the one that fails. After the full round names is sorted again, so the order added
  // below is its exact reverse.
  for (size_t k = 0; k < names.size(); ++k) {
    orders.push_back(names);
    std::rotate(names.begin(), names.begin() + 1, names.end());
  }
  orders.emplace_back(names.rbegin(), names.rend());
  for (const Names& order : orders) {
    launch();
    // Scripted loading is set before the first step, so that no texture completes by itself.
    TextureCache::getInstance().setAsyncLoading(AsyncLoading::Scripted);
    step(kSwitchFrames);
    // The screen is shown by now, but a finger where the hidden button lies does nothing.
    game->tap(game->centerOf(*scene().findByName("StartBtn")));
    for (const std::string& texture : order) {
      step(7);
      // Checked before each completion, the last one included: a single outstanding texture must
      // hold the load in this state.
      ASSERT_EQ(screen().getLoadProcess(), LOAD_TEXTURES);
      TextureCache::getInstance().completeLoad(texture, texture != order[1]);
    }
    EXPECT_EQ(framesToLoad(), 6);
    EXPECT_TRUE(tookError(order[1]));
  }
}

TEST_F(LoadingTest, AnEmptyTextureListDoesNotHangTheLoad) {
  const std::pair<const char*, const char*> lists[] = {
      {R"({"png": []})", nullptr},
      {"{}", "json/res.json: no \"png\""},
      {R"({"png": [7]})", "json/res.json: \"png\" entry 0 is not a text"}};
  for (const auto& [list, error] : lists) {
    replaceAsset("json/res.json", list);
    launch();
    // One frame for the scene to enter and the usual 33 ticks: a list that yields no texture makes
    // the load neither longer nor shorter.
    EXPECT_EQ(framesToLoad(), 34) << list;
    EXPECT_TRUE(!error || tookError(error)) << list;
  }
}

TEST_F(LoadingTest, ATextureWithoutItsFrameListNamesTheListAndEachFrameAskedFor) {
  replaceAsset("res/materials.plist", std::nullopt);
  launch();
  framesToLoad();
  EXPECT_TRUE(tookError("res/materials.plist: file not found: the frames of res/materials are missing"));
  EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrame("material7_(4).png"));
  EXPECT_TRUE(tookError("material7_(4).png: no such sprite frame"));
}

TEST_F(LoadingTest, StartLeadsToTheTutorialBattleOnlyWhileItIsDueAndActsOnce) {
  for (const auto& [state, sceneId] :
       {std::pair{"0|1", SCENE_BATTLE}, {"0|3", SCENE_MAIN}, {"0|0", SCENE_MAIN}}) {
    game.reset();
    storeBeforehand({{"guide_0", state}});
    launchToStartPanel();
    // Pressing this button only asks for a login. No callback answers here, so it must neither
    // switch scenes nor keep StartBtn from working.
    screen().onTEnd(game->findWidget("FbBtn"));
    // The switch drops the screen, and the late call below still needs it alive.
    const RefPtr<LoadUI> start = &screen();
    auto* guestButton = game->findWidget("GuestBtn");
    game->tapWidget("StartBtn");
    step(2);
    // Calling the handler directly delivers a second choice while the switch is under way. Were it
    // acted on, the count of switches below would be three.
    start->onTEnd(guestButton);
    step(kSwitchFrames);
    EXPECT_EQ(scenes().getSceneID(), sceneId);
    EXPECT_EQ(GameManager::getInstance()->getGameMode() == MODE_TUTORIAL, sceneId == SCENE_BATTLE);
    EXPECT_EQ(javaCalls("jniHideBannerAd").size(), 2u);  // one per switch
  }
}

TEST_F(LoadingTest, ALoginGrantsItsGemsOnceAndNeverReachesAScreenThatHasGone) {
  launchToStartPanel();
  press("FbBtn");
  EXPECT_EQ(scenes().getSceneID(), SCENE_LOAD);
  switchTo(SCENE_MAP);
  // The answer comes after the loading screen has gone: the gems are granted, but the scene stays.
  SocialManager::getInstance()->onLoginCallback(true);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAP);
  EXPECT_EQ(db().getGem(), 70);

  launchToStartPanel();
  press("FbBtn");
  SocialManager::getInstance()->onLoginCallback(true);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
  // The player is kept across the launches, so a second grant would show here as more than 70.
  EXPECT_EQ(db().getGem(), 70);
}

TEST_F(LoadingTest, TheBattleLoadingScreenLastsFiveSeconds) {
  launchToStartPanel();
  scenes().onReplaceScene(SCENE_BATTLE_LOAD, TRANSITION_CROSS_FADE);
  // 300 frames are 5 s at 60 a second, counted from the request, so the cross fade is part of
  // them.
  step(300);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE_LOAD);
  step();
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
}

}  // namespace
