/*
 * Hands the outcome of a rating, login or share to the callback waiting for it. A rating is judged
 * by the time between opening the store page and the next resume, so rateGame has to run before
 * onResume has anything to answer. A callback's slot is emptied before the callback runs: it may
 * start a new request of the same kind, and a repeated answer finds nobody waiting.
 */
#include "core/app/SocialManager.h"

#include <utility>

#include "core/app/SceneService.h"
#include "core/app/StatsManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/app/Device.h"

namespace orvo {

namespace {

// Nobody writes a rating faster than this.
constexpr int kLeastRatingSeconds = 6;
constexpr int kOpportunitiesBeforeRating = 8;

constexpr std::pair<int, const char*> kRateOutcomes[] = {{RATE_FAILED, "failed"},
                                                         {RATE_SUCCESS, "success"},
                                                         {RATE_CANCELLED, "cancle"},
                                                         {RATE_REWARDED, "reward"}};

struct ShareOutcome {
  Social::State state;
  const char* statsText;
  const char* tipKey;
};
constexpr ShareOutcome kShareOutcomes[] = {{Social::NO_PERMISSION, "no permission", "NoPermission"},
                                           {Social::SUCCESS, "success", "ShareSuccess"},
                                           {Social::FAILED, "failed", "ShareFail"},
                                           {Social::CANCELLED, "cancle", "ShareCancle"}};

}  // namespace

void SocialManager::rateGame(std::function<void(int)> callback, bool go) {
  _rateCallback = std::move(callback);
  if (!go) return onRateCallback(RATE_CANCELLED);
  _rateStart = UserDefaultDB::systemTime();
  openUrl(URL_STORE_PAGE);
}

// A resume with no rating pending does nothing. Five seconds away give RATE_FAILED; six or more
// give RATE_REWARDED while canRewardRate holds, otherwise RATE_SUCCESS.
void SocialManager::onResume() {
  if (!_rateCallback) return;
  if (UserDefaultDB::systemTime() - _rateStart < kLeastRatingSeconds) return onRateCallback(RATE_FAILED);
  onRateCallback(UserDefaultDB::getInstance()->canRewardRate() ? RATE_REWARDED : RATE_SUCCESS);
}

// The outcome goes to the statistics even when no callback waits. A result without a row in
// kRateOutcomes skips them but still reaches the callback. Answering one, a refusal included,
// restarts the count of opportunities.
void SocialManager::onRateCallback(int result) {
  for (const auto& [known, text] : kRateOutcomes) {
    if (known == result) StatsManager::getInstance()->statsRate(text);
  }
  if (!_rateCallback) return;
  _rateStart = 0;
  _rateAmount = 0;
  std::exchange(_rateCallback, nullptr)(result);
}

bool SocialManager::isReadyRate() const {
  const UserDefaultDB* db = UserDefaultDB::getInstance();
  // The count must reach 8 first; then, with no reward to be had, the current level must also be
  // at least 8.
  if (db->isRewardRate() || _rateAmount < kOpportunitiesBeforeRating) return false;
  return db->canRewardRate() || (!db->getQuen() && db->getCurCommonLevel() > 7);
}

void SocialManager::openIapHelp() { openUrl(URL_PURCHASE_HELP); }
void SocialManager::openUrl(const std::string& url) { engine::Device::getInstance().openURL(url); }

void SocialManager::onLoginCallback(bool loggedIn) {
  if (const auto callback = std::exchange(_loginCallback, nullptr)) callback(loggedIn);
}

void SocialManager::onShareCallback(Social::State state, const std::string& /*text*/) {
  if (!_shareCallback) return;
  // The caller hears the outcome before the tip opens; a state without a row in kShareOutcomes
  // opens none.
  std::exchange(_shareCallback, nullptr)(state);
  for (const ShareOutcome& outcome : kShareOutcomes) {
    if (outcome.state != state) continue;
    StatsManager::getInstance()->statsShare(state, outcome.statsText);
    SceneService::get().showTipDialog(GameData::getInstance()->getMLText(outcome.tipKey));
  }
}

}  // namespace orvo
