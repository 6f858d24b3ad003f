// What the Java part reports about purchases, ads and the remote configuration, as it reaches the
// managers on the main menu. One line each, every text crossing as UTF-16 as it does from Java:
//   buy INDEX | buy PRODUCT_ID       the store screen starts a purchase
//   purchase PRODUCT_ID RESULT TEXT  the store's answer
//   watch | ad                       a screen asks for a rewarded video, or has a chance of an
//                                    interstitial
//   video RESULT | interstitial RESULT | banner | remote TEXT | end
//   frames N                         that many frames (at most two seconds) pass
// A frame passes after each line. The game is launched once and kept for all inputs (it goes on
// after one that ends it); each input starts over on the main menu of a new player.
#include <sstream>

#include "core/app/AdsManager.h"
#include "core/app/IapManager.h"
#include "core/app/PlatformManager.h"
#include "engine/math/Numbers.h"
#include "framework/SceneManager.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/LoadedGame.h"
#include "platform/jni/JavaCallbacks.h"
#include "platform/jni/JavaString.h"

namespace {

constexpr int kMostFrames = 120;
constexpr size_t kMostLines = 64;
// Enough for the main menu to open and show its tips.
constexpr int kMenuFrames = 64;

std::string fromJava(const std::string& text) { return java::toUtf8(java::toUtf16(text)); }

std::string rest(std::istringstream& words) {
  std::string text;
  std::getline(words >> std::ws, text);
  return text;
}

void report(fuzzsupport::LoadedGame& stage, const std::string& line) {
  std::istringstream words(line);
  std::string command, word;
  long long number = 0;
  words >> command;
  if (command == "buy") {
    words >> word;
    std::istringstream asNumber(word);
    if (asNumber >> number) {
      orvo::PlatformManager::getInstance()->onPay(engine::clampToInt(number), [](int, int) {});
    } else {
      orvo::IapManager::getInstance()->onPay(word, [](int) {});
    }
  } else if (command == "purchase") {
    const std::string product = (words >> word, word);
    words >> number;
    java::postPurchaseResult(fromJava(product), engine::clampToInt(number), fromJava(rest(words)));
  } else if (command == "watch") {
    orvo::AdsManager::getInstance()->showRewardedVideo("fuzz", [](int) {});
  } else if (command == "ad") {
    orvo::AdsManager::getInstance()->showInterstitialAds([](int) {}, 1);
  } else if (command == "video" && words >> number) {
    java::postVideoResult(engine::clampToInt(number));
  } else if (command == "interstitial" && words >> number) {
    java::postInterstitialResult(engine::clampToInt(number));
  } else if (command == "banner") {
    java::postBannerUpdate();
  } else if (command == "remote") {
    java::postRemoteConfig(fromJava(rest(words)));
  } else if (command == "end") {
    java::postEnd();
  } else if (command == "frames" && words >> number) {
    stage.step(std::clamp<long long>(number, 0, kMostFrames));
  }
  stage.step(1);
}

}  // namespace

FUZZ_TARGET(input) {
  fuzzsupport::LoadedGame& stage = fuzzsupport::LoadedGame::onSamplePack();
  stage.startOver({}, fuzzsupport::seedOf(input));
  stage.show(orvo::SCENE_MAIN, kMenuFrames);
  const auto lines = fuzzsupport::lines(input);
  for (size_t i = 0; i < lines.size() && i < kMostLines && !stage.game().hasEnded(); ++i)
    report(stage, lines[i]);
  stage.step(kMostFrames);
  stage.clear();
}
