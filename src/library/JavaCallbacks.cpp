// Defines what platform/jni/JavaCallbacks.h declares: the library on top hands what Java tells
// it to the core managers.

#include "platform/jni/JavaCallbacks.h"

#include "core/app/AdsManager.h"
#include "core/app/AppManager.h"
#include "core/app/IapManager.h"
#include "core/app/RemoteManager.h"
#include "engine/schedule/MainThreadQueue.h"

namespace java {

using namespace orvo;

namespace {

// Queues the work for the main thread, because Java may call in on a thread of its own.
void post(std::function<void()> work) { engine::MainThreadQueue::getInstance().post(std::move(work)); }

}  // namespace

// The video and interstitial results go straight to static handlers, on the calling thread,
// without passing through post.
void postVideoResult(int result) { AdsManager::onVideoCallback(result); }
void postInterstitialResult(int result) { AdsManager::onInterstitialCallback(result); }

void postBannerUpdate() {
  post([] { AdsManager::getInstance()->updateBannerAds(); });
}

void postRemoteConfig(const std::string& json) {
  // The capture copies the string, since the caller's may be gone by the time the queue runs this.
  post([json] { RemoteManager::getInstance()->fetchCallback(json); });
}

void postPurchaseResult(const std::string& productId, int result, const std::string& message) {
  // Capturing by = copies both strings too, though the parameters are references.
  post([=] { IapManager::getInstance()->onPayCallback(productId, result, message); });
}

void postEnd() {
  post([] { AppManager::getInstance()->onFinish(); });
}

}  // namespace java
