/*
 * Keeps the counters and waiting callbacks behind praise, first-purchase offers, login, video and
 * store payments. A callback is stored when a request starts and is taken out before it is called,
 * so it is answered once and may itself start a new request. Praise spans two events: gotoQuen()
 * notes the time, and the app's return reaches onQuenCallback(), which measures the absence.
 * Purchases go through IapManager, and its result comes back by onPayCallback().
 */
#include "core/app/PlatformManager.h"

#include <utility>

#include "core/app/IapManager.h"
#include "core/app/SceneService.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Random.h"
#include "platform/jni/JavaBridge.h"
#include "platform/jni/JavaResults.h"

namespace orvo {

namespace {

constexpr int kLeastPraiseSeconds = 16;
constexpr UD_Material kPraiseReward{MATERIAL_SPECIAL, SPECIAL_GEM, 50};
constexpr int kFirstPayOpen = -1;
constexpr int kFirstPayAlwaysOffered = 3;
constexpr int kVideoOverText = 22;

int campaignLevel() { return UserDefaultDB::getInstance()->getCurCommonLevel(); }

}  // namespace

void PlatformManager::gotoQuen(Callback callback) {
  _praiseCallback = std::move(callback);
  // Without a callback no praise is awaited; only the count towards the next request starts again.
  if (_praiseCallback) {
    _praiseStart = UserDefaultDB::systemTime();
  } else {
    _quenNum = 0;
  }
}

void PlatformManager::onQuenCallback() {
  // Every resume of the app comes through here, so most find no praise waiting and must change
  // nothing.
  if (!_praiseCallback) return;
  // A difference of 16 earns the reward, 15 does not.
  const bool praised = UserDefaultDB::systemTime() - std::exchange(_praiseStart, 0) >= kLeastPraiseSeconds;
  std::exchange(_praiseCallback, nullptr)(praised ? kPraised : kNotPraised);
  _quenNum = 0;
  if (!praised) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  db->bonusGem(kPraiseReward.count, BONUS_RATING);
  SceneService::get().showDialogUI({kPraiseReward});
  db->setQuen(true);
  db->saveUD(TABLE_QUEN, UserDefaultDB::ALL, UserDefaultDB::ALL);
}

bool PlatformManager::canShowQuenUI() const {
  // Needs level 10 or more, and at least 8 counted since the last reset.
  return !UserDefaultDB::getInstance()->getQuen() && campaignLevel() > 9 && _quenNum > 7;
}

bool PlatformManager::canShowFirsrPay() const {
  const int state = UserDefaultDB::getInstance()->getfirstPay();
  if (state == kFirstPayAlwaysOffered) return true;
  // Rolled afresh at each call, so two calls in a row can disagree.
  return state == kFirstPayOpen && campaignLevel() >= 10 && engine::Random::getInstance().range(1, 100) < 20;
}

bool PlatformManager::recordFail() {
  // The count runs 1, 2, 0, so the third defeat gives true.
  _failCount = (_failCount + 1) % 3;
  return _failCount == 0;
}

void PlatformManager::showInterstitial(int n) {
  ++_quenNum;
  _interstitialTally += n;
  // Two calls with 1 bring the tally to 2 and back to 0 from level 5 on; below that level it keeps
  // growing.
  if (_interstitialTally >= 2 && campaignLevel() >= 5) _interstitialTally = 0;
}

void PlatformManager::ExitGame() { java::call(java::kExitGame); }

void PlatformManager::onLogin(Callback callback) {
  _loginCallback = std::move(callback);
  onLoginCallback(1);
}

void PlatformManager::onLoginCallback(int value) {
  if (const Callback callback = std::exchange(_loginCallback, nullptr)) callback(value);
}

void PlatformManager::onPay(int index, std::function<void(int, int)> callback) {
  IapManager* store = IapManager::getInstance();
  // Checked before the fields are written, or a refused request would replace the callback of the
  // running one.
  if (store->isPurchasing()) return;
  _payIndex = index;
  _payCallback = std::move(callback);
  store->onPay(index, [this, index](int result) { onPayCallback(index, result); });
  // The store keeps no callback for an empty product id, so the failure is answered from here.
  if (!store->isPurchasing()) onPayCallback(index, java::PAY_FAILED);  // no such product
}

void PlatformManager::onPayCallback(int index, int result) {
  if (index != _payIndex) return;
  // Cleared before the callback, so a repeated answer for the same product is ignored.
  _payIndex = PAY_NONE;
  if (const auto callback = std::exchange(_payCallback, nullptr)) callback(result, index);
}

void PlatformManager::showVideo(Callback callback) {
  _videoCallback = std::move(callback);
  videoCallback(kDirectVideoWatched);
}

void PlatformManager::videoCallback(int result) {
  if (!_videoCallback || result != kDirectVideoWatched) return;
  std::exchange(_videoCallback, nullptr)(result);
  SceneService::get().showMessageUI(kVideoOverText, true);
}

}  // namespace orvo
