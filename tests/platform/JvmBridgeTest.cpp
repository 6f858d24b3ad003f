#include <jni.h>

#include <thread>

#include "core/app/AdsManager.h"
#include "core/app/IapManager.h"
#include "core/app/PlatformManager.h"
#include "core/app/RemoteManager.h"
#include "core/app/StatsManager.h"
#include "core/data/Constants.h"
#include "engine/base/Log.h"
#include "platform/jni/JavaString.h"
#include "support/GameTest.h"

// The JVM raises segmentation faults on purpose and keeps its memory to the end.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace {

using namespace orvo;

// The game as an app runs it: Java loads liborvo.so, and the JVM finds its natives by name.
struct JvmBridgeTest : testsupport::GameTest {
  void createJvm() {
    char classPath[] = "-Djava.class.path=" ORVO_JAVA_CLASSES, checks[] = "-Xcheck:jni";
    JavaVMOption jvmOptions[] = {{classPath, nullptr}, {checks, nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, jvmOptions, JNI_FALSE};
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    app = env->FindClass("org/glhost/cpp/TestApp");
    ASSERT_NE(app, nullptr);
  }

  // Calls one of TestApp's methods, all of which take a text and answer one.
  std::string ask(const char* method, const std::string& argument = "") {
    const jmethodID id = env->GetStaticMethodID(app, method, "(Ljava/lang/String;)Ljava/lang/String;");
    const jobject answer = env->CallStaticObjectMethod(app, id, java::toJava(env, argument));
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      ADD_FAILURE() << method << "(" << argument << ") threw";
    }
    return java::fromJava(env, static_cast<jstring>(answer));
  }
  // The calls Java has received since the last time, with what is not ASCII as code points.
  std::string received() { return ask("takeCalls"); }
  // Has a Java thread call a native, and waits for that thread.
  void fire(const std::string& event) { ask("fire", event); }

  void checkPlainCalls();
  void checkAds();
  void checkPurchases();
  void checkFailingCalls();

  JNIEnv* env = nullptr;
  jclass app = nullptr;
  std::vector<int> answers;
  const std::function<void(int)> record = [this](int answer) { answers.push_back(answer); };
};

void JvmBridgeTest::checkPlainCalls() {
  EXPECT_TRUE(engine::LogSink::getInstance().contains("orvo_app_start"));
  EXPECT_EQ(received(), "hideBanner;fetch;");
  StatsManager::getInstance()->statsLevelState(LEVEL_EVENT_WON, 4);
  IapManager::getInstance()->jniUpdateVip();
  PlatformManager::getInstance()->ExitGame();
  EXPECT_EQ(received(), "levelState 1 5;updateVip;exit;");
  EXPECT_FALSE(AdsManager::getInstance()->isVideoReceived());
  // A thread the JVM has never seen is attached for the call.
  std::thread([] { EXPECT_TRUE(AdsManager::getInstance()->isVideoReceived()); }).join();
}

void JvmBridgeTest::checkAds() {
  AdsManager& ads = *AdsManager::getInstance();
  db().setCurCommonLevel(3);
  ads.showRewardedVideo(VIDEO_PLACEMENT::SUPPLY, record);
  ads.showInterstitialAds(record, 1);
  ads.showBannerAds();
  EXPECT_EQ(received(), "showVideo;showInter;showBanner;");

  for (const char* event : {"video", "inter", "banner", "remote", "nullRemote"}) fire(event);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(RemoteManager::getInstance()->getTimesTrigger(), 1);
  EXPECT_EQ(received(), "");
  step();
  EXPECT_EQ(answers, (std::vector{2, 7}));
  EXPECT_EQ(RemoteManager::getInstance()->getTimesTrigger(), 4);
  EXPECT_EQ(received(), "video 2 supply;showBanner;");
}

void JvmBridgeTest::checkPurchases() {
  const std::string product = PAY_PRODUCT_IDS[1];
  const std::string started = "iapPurchase " + product + " 3;pay " + product + ";";
  answers.clear();
  IapManager::getInstance()->onPay(1, record);
  fire("declined");
  step(kSettleFrames);
  EXPECT_EQ(textOf("Info"), "余额 🚀");
  EXPECT_EQ(received(), started + "iapFailed " + product + " <4f59><989d> <1f680>;");

  IapManager::getInstance()->onPay(1, record);
  fire("boughtWithNullMessage");
  EXPECT_EQ(db().getGem(), 20);
  step(kSettleFrames);
  EXPECT_EQ(db().getGem(), 85);
  EXPECT_EQ(answers, (std::vector{0, 1}));
  EXPECT_EQ(received(), started + "hideBanner;iapSuccess " + product + " 3;");
}

void JvmBridgeTest::checkFailingCalls() {
  EXPECT_FALSE(java::call({java::kAdsManager, "noSuchMethod", "()Z"}));
  EXPECT_FALSE(java::call({"org/glhost/cpp/NoSuchClass", "call", "()Z"}));
  EXPECT_FALSE(java::call({java::kAdsManager, "throwing", "()Z"}));
  EXPECT_TRUE(tookError("threw an exception"));
  EXPECT_FALSE(env->ExceptionCheck());
}

// One test: a process can create a JVM, and load a library into it, only once.
TEST_F(JvmBridgeTest, CallsAndCallbacksCrossTheBridge) {
  ASSERT_NO_FATAL_FAILURE(createJvm());
  game.emplace(options, [this] { ask("load", ORVO_LIBRARY); });
  step(kSwitchFrames);
  checkPlainCalls();
  checkAds();
  checkPurchases();
  checkFailingCalls();

  db().setEndlessScore(77);
  fire("end");
  EXPECT_FALSE(game->hasEnded());
  step();
  EXPECT_TRUE(game->hasEnded());
  EXPECT_EQ(flushed("endlessSocre"), "77");
}

}  // namespace
