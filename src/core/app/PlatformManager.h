#pragma once

// Kept as they are, though they look wrong: "Quen" for praise (`gotoQuen`, `onQuenCallback`,
// `canShowQuenUI`, `getquenNum`, `setquenNum`), `canShowFirsrPay` and `ExitGame`.

#include <cstdint>
#include <functional>
#include <string>

#include "core/app/PayGoods.h"
#include "core/app/PayIds.h"
#include "core/app/RootObject.h"

namespace orvo {

enum RANK_BOARD : int { RANK_CAMPAIGN_LEVEL, RANK_STARS, RANK_GEMS_SPENT, RANK_ENDLESS_SCORE };

// The game's own decisions around the platform services: when to ask for praise or offer a
// first purchase, and hooks for services that this build does not have.
class PlatformManager final : public Singleton<PlatformManager> {
 public:
  using Callback = std::function<void(int)>;
  static constexpr int kPraised = 1;
  static constexpr int kNotPraised = 2;
  static constexpr int kDirectVideoWatched = 3;

  // Praise: the player leaves to rate the game and earns gems by staying away long enough.
  void gotoQuen(Callback callback);
  void backGame() { onQuenCallback(); }
  void onQuenCallback();
  bool canShowQuenUI() const;

  // A random roll while the first purchase is still open.
  bool canShowFirsrPay() const;
  // Counts a defeat; true on every third.
  bool recordFail();
  // Only counts: AdsManager shows the ads.
  void showInterstitial(int n);
  void ExitGame();

  // There is no login service: the callback gets 1 at once.
  void onLogin(Callback callback);
  void onLoginCallback(int value);

  // Buys through the store (IapManager), which alone grants goods. The callback gets
  // (java::PAY_RESULT, index). Ignored while a purchase is pending.
  void onPay(int index, std::function<void(int, int)> callback);
  // Answers the caller of onPay; grants nothing.
  void onPayCallback(int index, int result);
  // Making good a product that was paid for and not delivered. These check no payment,
  // so no screen may call them.
  void initPayMaterials(int index) { _owedGoods.addProduct(index); }
  void addPayMaterial(const UD_Material& material) { _owedGoods.add(material); }
  void addPayError(int index) { initPayMaterials(index); }
  void showPayError() { _owedGoods.deliver(); }

  // The old video path: shows nothing and answers kDirectVideoWatched at once.
  void showVideo(Callback callback);
  void videoCallback(int result);
  bool canShowVideo() const { return false; }

  bool getVideoLoaded() const { return _videoLoaded; }
  void setVideoLoaded(bool loaded) { _videoLoaded = loaded; }
  // Result screens seen since praise was last asked for.
  int getquenNum() const { return _quenNum; }
  void setquenNum(int count) { _quenNum = count; }
  int getInterstitialTally() const { return _interstitialTally; }

  void showGameCenter() {}
  void uploadRank(int /*board*/, int /*value*/) {}
  void statsUI(int, const std::string&) {}
  void statsPay(int, double, int, int) {}
  void statsBuyItem(const UD_Material&) {}
  void statsUseItem(const UD_Material&) {}
  void statsUseItem(int, int, int) {}
  void statsBonusGem(double /*amount*/, int /*source*/) {}
  void statsGame(int, int, int) {}
  void statsEvent(int) {}
  void statsEndless(int, int, int, int, int) {}
  void statsBonus(const UD_Material&) {}
  void statsUserLv(int) {}

 private:
  int _payIndex = PAY_NONE;
  int _interstitialTally = 0;
  int64_t _praiseStart = 0;
  int _failCount = 0;
  std::function<void(int, int)> _payCallback;
  PayGoods _owedGoods;
  Callback _praiseCallback;
  Callback _videoCallback;
  Callback _loginCallback;
  bool _videoLoaded = false;
  int _quenNum = 0;
};

}  // namespace orvo
