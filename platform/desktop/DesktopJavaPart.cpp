/*
 * Records each call from the game, then picks out by method name the requests that want an answer
 * and turns them into one-shot timers. A report stores the new answer, cancels the open timer and
 * posts at once. Both ways end in the same post functions.
 */
#include "platform/desktop/DesktopJavaPart.h"

#include "engine/schedule/Scheduler.h"
#include "platform/jni/JavaCallbacks.h"

namespace java {

namespace {

engine::TimerSet& timers() { return engine::Scheduler::getInstance().timers(); }

// An open request is a timer named after the method, and the product where there is one.
void answerLater(const std::string& request, std::function<void()> answer) {
  timers().scheduleOnce(request, DesktopJavaPart::kAnswerSeconds,
                        [answer = std::move(answer)](float) { answer(); });
}

}  // namespace

bool DesktopJavaPart::call(const Method& method, const Arguments& arguments) {
  _calls.push_back({method.classPath, method.name, arguments});
  const std::string name = method.name;
  if (name == kShowVideoAd.name) answerLater(name, [this] { answerVideo(); });
  if (name == kShowInterAd.name) answerLater(name, [] { postInterstitialResult(INTERSTITIAL_OVER); });
  if (name == kFetchRemoteConfig.name) answerLater(name, [this] { postRemoteConfig(_answers.remoteConfig); });
  if (name == kOnPay.name) {
    // The first argument must be the product id as a string; an empty list or a number there
    // throws.
    const std::string& productId = std::get<std::string>(arguments.at(0));
    answerLater(name + productId, [this, productId] { answerPurchase(productId); });
  }
  if (name == kExitGame.name) postEnd();
  // A video counts as ready even when videos are set to go unanswered; other calls answer false.
  return name == kIsVideoReady.name;
}

void DesktopJavaPart::answerVideo() const {
  if (_answers.video) postVideoResult(*_answers.video);
}

void DesktopJavaPart::answerPurchase(const std::string& productId) const {
  const auto told = _purchases.find(productId);
  // The choice yields a copy of the pair, which the reference keeps alive to the end of the
  // function.
  const auto& [result, message] =
      told == _purchases.end() ? std::pair(_answers.purchase, std::string()) : told->second;
  if (result) postPurchaseResult(productId, *result, message);
}

void DesktopJavaPart::reportVideo(Answer result) {
  _answers.video = result;
  timers().unschedule(kShowVideoAd.name);
  answerVideo();
}

void DesktopJavaPart::reportPurchase(const std::string& productId, Answer result,
                                     const std::string& message) {
  _purchases[productId] = {result, message};
  // Built the same way as the key in call(); without the cancel, the timer would answer the same
  // purchase a second time.
  timers().unschedule(kOnPay.name + productId);
  answerPurchase(productId);
}

void DesktopJavaPart::reportRemoteConfig(const std::string& json) {
  _answers.remoteConfig = json;
  timers().unschedule(kFetchRemoteConfig.name);
  postRemoteConfig(json);
}

}  // namespace java
