#pragma once

#include <functional>
#include <string>

#include "core/app/AnswerDeadline.h"
#include "core/app/RootObject.h"
#include "platform/jni/JavaResults.h"

namespace orvo {

// Rewarded videos, interstitials and the banner, all shown by the Java part. Results are
// java::VIDEO_RESULT; an interstitial that was not shown answers java::INTERSTITIAL_OVER.
class AdsManager final : public Singleton<AdsManager> {
 public:
  using Callback = std::function<void(int result)>;

  // Covers the scene with the message box until the result. Ignored while a video is pending.
  // Unanswered for the AnswerDeadline, the video counts as failed, and a later result is dropped.
  void showRewardedVideo(const std::string& placement, Callback callback);
  // Counts n opportunities and shows an ad when one is due. The callback always runs, once,
  // and never inside this call.
  void showInterstitialAds(Callback callback, int n);
  // Does nothing for a no-ads or VIP player.
  void showBannerAds();
  void hideBannerAds();
  // Shows or hides the banner as it was last wanted.
  void updateBannerAds();
  bool isVideoReceived() const;
  bool isCanReviveFree() const { return _reviveAmount > 0; }

  // Results from the Java part. Callable from any thread: they queue the handling.
  static void onVideoCallback(int result);
  static void onInterstitialCallback(int result);

  // Opportunities counted since the last interstitial.
  int getInterstitialAmount() const { return _interstitialAmount; }
  void setInterstitialAmount(int amount) { _interstitialAmount = amount; }
  // Revives by video that may still be offered.
  int getReviveAmount() const { return _reviveAmount; }
  void setReviveAmount(int amount) { _reviveAmount = amount; }

  void onInit() {}
  void onLog(const std::string&) {}
  void onPause() {}
  void onResume() { _videoDeadline.restart(); }

 private:
  void finishVideo(int result);
  bool countTowardsInterstitial(int n);

  bool _bannerWanted = false;
  bool _videoPending = false;
  std::string _placement;
  Callback _videoCallback;
  AnswerDeadline _videoDeadline{"video request"};
  Callback _interstitialCallback;
  int _interstitialAmount = 0;
  int _reviveAmount = 1;
};

}  // namespace orvo
