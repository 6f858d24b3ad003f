/*
 * Passes ad requests to the Java part and brings each answer back to whoever asked. A rewarded
 * video is a single pending request: finishVideo closes it, called either by the queued Java
 * result or by the deadline, whichever comes first. Interstitials are counted and requested only
 * when due; otherwise the callback is answered through the main thread queue. An interstitial has
 * no deadline, so a callback still waiting is answered when the next one is asked for.
 */
#include "core/app/AdsManager.h"

#include <utility>

#include "core/app/RemoteManager.h"
#include "core/app/SceneService.h"
#include "core/app/SocialManager.h"
#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/schedule/MainThreadQueue.h"
#include "platform/jni/JavaBridge.h"

namespace orvo {

using engine::MainThreadQueue;

namespace {

bool isAdFree() { return UserDefaultDB::getInstance()->isNoAds() || UserDefaultDB::getInstance()->isVip(); }

void showWaitingBox(bool close) {
  SceneService::get().showMessageUI(GameData::getInstance()->getMLText("VideoLoading"), close);
}

// The callback travels with its answer, so that the answer cannot reach a later request.
void answerWithoutAd(AdsManager::Callback callback) {
  // With nobody waiting, nothing is queued.
  if (!callback) return;
  MainThreadQueue::getInstance().post(
      [callback = std::move(callback)] { callback(java::INTERSTITIAL_OVER); });
}

}  // namespace

void AdsManager::showRewardedVideo(const std::string& placement, Callback callback) {
  if (_videoPending) return;
  showWaitingBox(false);
  _videoPending = true;
  _videoCallback = std::move(callback);
  _placement = placement;
  // The request is fully recorded and its deadline running before Java is called, so an answer
  // finds everything in place.
  _videoDeadline.start([this] { finishVideo(java::VIDEO_FAILED); });
  java::call(java::kShowVideoAd);
}

void AdsManager::onVideoCallback(int result) {
  // Only the number crosses over; the request's state is touched when the queue runs this.
  MainThreadQueue::getInstance().post([result] { getInstance()->finishVideo(result); });
}

void AdsManager::finishVideo(int result) {
  // Drops an answer that comes after the deadline has closed the request, or a second answer to
  // it.
  if (!_videoPending) return;
  _videoDeadline.stop();
  showWaitingBox(true);
  StatsManager::getInstance()->statsVideo(result, _placement);
  // The callback is taken out before it runs. The pending flag falls only afterwards, so a new
  // video asked for inside the callback is ignored.
  if (const Callback callback = std::exchange(_videoCallback, nullptr)) callback(result);
  _placement.clear();
  _videoPending = false;
}

void AdsManager::showInterstitialAds(Callback callback, int n) {
  // Goes up on every call, whether or not an ad is shown.
  ++_reviveAmount;
  // Whoever still waits for an earlier ad would otherwise wait for ever.
  answerWithoutAd(std::exchange(_interstitialCallback, nullptr));
  SocialManager::getInstance()->addRateAmount(1);
  if (!countTowardsInterstitial(n)) return answerWithoutAd(std::move(callback));
  _interstitialAmount = 0;
  _interstitialCallback = std::move(callback);
  java::call(java::kShowInterAd);
}

// Ad-free players are not counted at all. For others the count also grows below the trigger level:
// with a times trigger of 3 and n of 1, the third call is due if the level is reached by then.
bool AdsManager::countTowardsInterstitial(int n) {
  if (isAdFree()) return false;
  _interstitialAmount += n;
  const RemoteManager* remote = RemoteManager::getInstance();
  return UserDefaultDB::getInstance()->getCurCommonLevel() >= remote->getLevelTrigger() &&
         _interstitialAmount >= remote->getTimesTrigger();
}

void AdsManager::onInterstitialCallback(int result) {
  MainThreadQueue::getInstance().post([result] {
    if (const Callback callback = std::exchange(getInstance()->_interstitialCallback, nullptr))
      callback(result);
  });
}

void AdsManager::showBannerAds() {
  if (isAdFree()) return;
  _bannerWanted = true;
  java::call(java::kShowBannerAd);
}

void AdsManager::hideBannerAds() {
  // Clears the wish too, so a later updateBannerAds keeps the banner hidden.
  _bannerWanted = false;
  java::call(java::kHideBannerAd);
}

void AdsManager::updateBannerAds() { _bannerWanted ? showBannerAds() : hideBannerAds(); }

bool AdsManager::isVideoReceived() const { return java::call(java::kIsVideoReady); }

}  // namespace orvo
