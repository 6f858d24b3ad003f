#pragma once

// Kept as they are, though they look wrong: the analytics outcome "cancle" and the language key
// "ShareCancle".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app/RootObject.h"

namespace orvo {

enum RATE_RESULT : int { RATE_FAILED = 0, RATE_SUCCESS = 1, RATE_CANCELLED = 2, RATE_REWARDED = 11 };

namespace Social {
// The outcome of a share.
enum State : int { NO_PERMISSION = 6, SUCCESS = 7, FAILED = 8, CANCELLED = 9 };
}  // namespace Social

// Web pages, the rating request, and the callbacks of login and share, which no service answers yet.
class SocialManager final : public Singleton<SocialManager> {
 public:
  // With `go`, opens the store page; the time the player stays away decides the RATE_RESULT.
  // Without, answers RATE_CANCELLED at once.
  void rateGame(std::function<void(int)> callback, bool go);
  void onRateCallback(int result);
  void onResume();
  // Counts opportunities to ask for a rating; -1 starts the count again.
  void addRateAmount(int n) { _rateAmount = n == -1 ? 0 : _rateAmount + n; }
  bool isReadyRate() const;

  void openIapHelp();
  void openUrl(const std::string& url);

  void onLogin(std::function<void(bool)> callback) { _loginCallback = std::move(callback); }
  // Answers the waiting login, once.
  void onLoginCallback(bool loggedIn);
  bool isLogin() const { return false; }
  void onShare(std::function<void(Social::State)> callback) { _shareCallback = std::move(callback); }
  void onShareCallback(Social::State state, const std::string& text);
  void havePermissions(const std::vector<std::string>&) {}
  bool havePermission(const std::string&) const { return false; }

  void onInit() {}
  void onLog(const std::string&) {}
  void onPause() {}

 private:
  int _rateAmount = 0;
  int64_t _rateStart = 0;
  std::function<void(bool)> _loginCallback;
  std::function<void(int)> _rateCallback;
  std::function<void(Social::State)> _shareCallback;
};

}  // namespace orvo
