/*
 * Checks the life of the application: how singletons come and go, how the view is fitted to the
 * screen, where assets are searched, and what is saved when the app ends or starts again. Frame
 * size and language are options that a launch reads, so each change is followed by a new launch.
 */
#include "core/app/AppManager.h"
#include "core/app/GameApplication.h"
#include "core/data/GameData.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "library/StartHook.h"
#include "platform/jni/JavaCallbacks.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;
using AppManagerTest = testsupport::GameTest;

TEST(SingletonTest, InitReachesItsOwnInstanceAndAFailedOneIsDeletedAndMadeAgainLater) {
  // A local class cannot use the automatic variables of its function, so the counters are static.
  static int made = 0, deleted = 0;
  static bool fails = true;
  static std::vector<bool> sawItself;
  struct Counted final : Singleton<Counted> {
    Counted() { ++made; }
    ~Counted() { ++deleted; }
    bool init() override {
      // The instance has to be registered before init runs; otherwise a getInstance call inside
      // init would not find it and would try to make another.
      sawItself.push_back(getInstance() == this);
      return !fails;
    }
  };
  EXPECT_EQ(Counted::getInstance(), nullptr);
  EXPECT_EQ(made - deleted, 0);
  fails = false;
  Counted* one = Counted::getInstance();
  EXPECT_NE(one, nullptr);
  EXPECT_EQ(Counted::getInstance(), one);
  EXPECT_EQ(made - deleted, 1);
  // Two entries mean that init ran once for the failed attempt and once for the good one, and not
  // again for the repeated getInstance.
  EXPECT_EQ(sawItself, (std::vector{true, true}));
  Counted::destroyInstance();
  EXPECT_EQ(made - deleted, 0);
  EXPECT_FALSE(Counted::hasInstance());
}

TEST_F(AppManagerTest, TallScreensFitTheWidthAndOthersShowAll) {
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    float visibleHeight;
  };
  // The design size is 1080 by 1920. A frame of 1440 by 2560 has just that shape and still shows
  // all, while 720 by 1560 is taller: scaled to a width of 1080 it is 1560 * 1080 / 720 = 2340
  // high.
  const Case cases[] = {{{1080, 1920}, ResolutionPolicy::ShowAll, 1920},
                        {{1440, 2560}, ResolutionPolicy::ShowAll, 1920},
                        {{1536, 2048}, ResolutionPolicy::ShowAll, 1920},
                        {{1080, 2340}, ResolutionPolicy::FitWidth, 2340},
                        {{720, 1560}, ResolutionPolicy::FitWidth, 2340}};
  for (const Case& c : cases) {
    options.frame = c.frame;
    launch();
    EXPECT_EQ(Director::getInstance().getView()->getResolutionPolicy(), c.policy);
    EXPECT_EQ(AppManager::getInstance()->getVisibaleSize(), Size(1080, c.visibleHeight));
    // The middle of the design must land in the middle of the visible area, for instance at height
    // 1170 when 2340 are visible.
    EXPECT_AT(scenes().fitVec2XY(540, 960), 540, c.visibleHeight / 2);
  }
  options.frame.reset();
  launch();
  EXPECT_EQ(Director::getInstance().getView()->getFrameSize(), Size(810, 1850));
}

TEST_F(AppManagerTest, TheLanguageChoosesTheThirdSearchPath) {
  launch();
  EXPECT_EQ(FileUtils::getInstance().getSearchPaths(), Names({"prefabs", "res", "res/en", "ui"}));
  options.language = Language::Chinese;
  launch();
  EXPECT_EQ(FileUtils::getInstance().getSearchPaths(), Names({"prefabs", "res", "res/cn", "ui"}));
}

TEST_F(AppManagerTest, TheJavaEndRequestSavesBeforeItEndsTheDirector) {
  launchTo(SCENE_MAIN);
  db().setEndlessScore(77);
  java::postEnd();
  // The request is only queued here; the next frame carries it out, which gives the score time to
  // be saved first.
  EXPECT_FALSE(game->hasEnded());
  step();
  EXPECT_TRUE(game->hasEnded());
  EXPECT_EQ(flushed("endlessSocre"), "77");
}

TEST_F(AppManagerTest, ASecondStartDeletesTheOldApplicationWhichSavesAndReleases) {
  launchToStartPanel();
  db().setUseCash(3);
  const Application* first = GameApplication::current();
  orvo_app_start();
  // The old application is deleted by now, so its pointer is only compared and never followed.
  EXPECT_NE(GameApplication::current(), first);
  EXPECT_FALSE(UserDefaultDB::hasInstance() || GameData::hasInstance() || SceneManager::hasInstance());
  EXPECT_EQ(flushed("useCash"), "3");
}

}  // namespace
