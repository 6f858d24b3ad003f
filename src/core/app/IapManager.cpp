/*
 * Takes one purchase from request to reward. onPay() records the pending product, starts the
 * deadline and calls Java; the answer, or the deadline, arrives in onPayCallback(), which stores
 * the result and credits bought goods at once. settleResult() then does the visible part, from a
 * timer or earlier when the app pauses or finishes. A non-empty _pendingProduct marks the whole
 * span, so a new purchase is refused until settling clears it.
 */
#include "core/app/IapManager.h"

#include <utility>

#include "core/app/AdsManager.h"
#include "core/app/SceneService.h"
#include "core/app/StatsManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/schedule/Scheduler.h"
#include "platform/jni/JavaBridge.h"

namespace orvo {

using java::PAY_BOUGHT;
using java::PAY_CANCELLED;
using java::PAY_FAILED;
using java::PAY_REFUSED;

namespace {

constexpr float kResultDelay = 0.2f;
constexpr const char* kResultTimer = "purchaseResult";

// Not a scene's timers: a scene change must not cancel a paid grant.
engine::TimerSet& timers() { return engine::Scheduler::getInstance().timers(); }

bool isFailure(int result) { return result == PAY_FAILED || result == PAY_REFUSED; }

void reportFailure(const std::string& productId, const std::string& message) {
  StatsManager::getInstance()->statsIapFailed(productId, message);
  SceneService::get().showIapMagUI(message);
}

}  // namespace

void IapManager::onPay(int index, Callback callback) {
  // An index outside 0 to 7 becomes the empty id, which the other overload turns into a failure.
  onPay(index >= 0 && index < PAY_INDEX_COUNT ? PAY_PRODUCT_IDS[index] : "", std::move(callback));
}

void IapManager::onPay(const std::string& productId, Callback callback) {
  if (isPurchasing()) return;
  // Nothing becomes pending here and the callback is dropped unanswered; the caller can tell by
  // isPurchasing() staying false.
  if (productId.empty()) return onPayCallback(productId, PAY_FAILED, "error");
  _callback = std::move(callback);
  _pendingProduct = productId;
  StatsManager::getInstance()->statsIapPurchase(productId, UserDefaultDB::getInstance()->getCurCommonLevel());
  SceneService::get().showMessageUI(GameData::getInstance()->getMLText(TEXT_IAP_PURCHASE), false);
  // The pending product and the deadline are set before Java is called, so that even an immediate
  // answer finds them in place.
  _deadline.start([this] {
    onPayCallback(_pendingProduct, PAY_FAILED, GameData::getInstance()->getMLText(TEXT_IAP_NO_ANSWER));
  });
  java::call(java::kOnPay, {productId});
}

void IapManager::onPayCallback(const std::string& productId, int result, const std::string& message) {
  // Drops late answers, since settling has cleared the pending id, and repeated ones, since
  // _result is already set. An empty id matches only while nothing is pending.
  if (productId != _pendingProduct || _result) return;
  if (isPurchasing()) {
    _deadline.stop();
    _result = Result{result, message};
    // Paid for: the goods are the player's and saved before the app can end, even by a kill.
    if (result == PAY_BOUGHT) creditPayGoods(_pendingProduct);
    timers().scheduleOnce(kResultTimer, kResultDelay, [this](float) { settleResult(); });
  } else if (isFailure(result)) {
    // An error that names no product: there is nothing to settle, only something to tell.
    timers().scheduleOnce("", kResultDelay, [message](float) { reportFailure("", message); });
  }
}

void IapManager::settleResult() {
  if (!_result) return;
  // A copy, because _result is reset before the callback is given the code.
  const Result result = *_result;
  // When settling comes early, the timer must not stay behind to cut short the delay of a
  // following purchase.
  timers().unschedule(kResultTimer);

  StatsManager* stats = StatsManager::getInstance();
  if (isFailure(result.code)) reportFailure(_pendingProduct, result.message);
  if (result.code == PAY_CANCELLED) stats->statsIapFailed(_pendingProduct, result.message);
  if (result.code == PAY_BOUGHT) {
    _goods.show();
    AdsManager::getInstance()->hideBannerAds();
    stats->statsIapSuccess(_pendingProduct, UserDefaultDB::getInstance()->getCurCommonLevel());
  }

  SceneService::get().showMessageUI(result.message, true);
  // All state is cleared before the callback runs, so the callback can start another purchase
  // without being refused or having its own callback wiped.
  _pendingProduct.clear();
  _result.reset();
  if (const Callback callback = std::exchange(_callback, nullptr)) callback(result.code);
}

void IapManager::obtainPayGoods(const std::string& productId) {
  for (int index = 0; index < PAY_INDEX_COUNT; ++index) {
    if (productId == PAY_PRODUCT_IDS[index]) obtainPayGoods(index);
  }
}

void IapManager::creditPayGoods(const std::string& productId) {
  for (int index = 0; index < PAY_INDEX_COUNT; ++index) {
    if (productId == PAY_PRODUCT_IDS[index]) _goods.addProduct(index);
  }
  // Runs for an unknown product too: it adds nothing, but materials added earlier are credited and
  // the state is committed.
  _goods.credit();
}

void IapManager::obtainPayGoods(int index) {
  _goods.addProduct(index);
  _goods.deliver();
  AdsManager::getInstance()->hideBannerAds();
}

std::string IapManager::getPayKey(int index) {
  // PAY_VIP_CARD is 7, so indexes 0 to 6 have a key.
  return index >= 0 && index < PAY_VIP_CARD ? PAY_KEYS[index] : "";
}

void IapManager::updateVip(bool vip) { UserDefaultDB::getInstance()->setVip(vip); }
void IapManager::jniUpdateVip() { java::call(java::kUpdateVip); }

}  // namespace orvo
