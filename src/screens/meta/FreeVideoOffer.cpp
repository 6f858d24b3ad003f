/*
 * Runs the rewarded video offers for gold and gems. A slot's stored state decides whether an offer
 * can be played, and the video's result decides whether a reward is paid and whether the slot
 * starts its cooldown. Reward amount and cooldown both come from the offer's catalogue entry.
 */
#include "screens/meta/FreeVideoOffer.h"

#include "core/app/AdsManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"

namespace orvo {

const FreeVideoOffer FreeVideoOffer::kGold("FreeGold", VIDEO_PLACEMENT::GOLD, DAILY_FREE_GOLD, SPECIAL_GOLD);
const FreeVideoOffer FreeVideoOffer::kGems("FreeGem", VIDEO_PLACEMENT::DIAMOND, DAILY_FREE_GEM, SPECIAL_GEM);

bool FreeVideoOffer::isReady() const {
  const int state = UserDefaultDB::getInstance()->getCommon(_slot).state;
  return state == SLOT_READY || state == SLOT_FREE;
}

// A ready offer shows the claim text in place of the remaining time.
std::string FreeVideoOffer::countdownText() const {
  if (isReady()) return GameData::getInstance()->getMLText("Get");
  return OrvoTimer::format(UserDefaultDB::getInstance()->getCommon(_slot).timer.secondsLeft());
}

void FreeVideoOffer::play(RootUI& screen) const {
  if (!isReady()) return;
  // The message needs the screen as its parent, so it is wrapped to be shown only while that
  // screen is on stage.
  const Say sayOverScreen = screen.whileOnStage([&screen](const char* textKey) {
    SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText(textKey), &screen);
  });
  // The offers are static: the result handler may outlive the screen, not this.
  AdsManager::getInstance()->showRewardedVideo(
      _placement, [this, sayOverScreen](int result) { onResult(result, sayOverScreen); });
}

void FreeVideoOffer::onResult(int result, const Say& sayOverScreen) const {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const rapidjson::Value& offer = GameData::getInstance()->getIapValue(_catalogueKey);
  const int cooldown = JsonTool::GetInt(offer, "time");
  switch (result) {
    // A failed video leaves the slot untouched, so the offer stays ready for another try.
    case java::VIDEO_FAILED:
      return sayOverScreen("VideoFail");
    case java::VIDEO_WATCHED: {
      // The reward does not depend on the screen still being there, unlike the messages.
      const UD_Material reward{MATERIAL_SPECIAL, _specialId, JsonTool::GetInt(offer, "amount")};
      db->bonusMaterial(reward, BONUS_VIDEO);
      SceneManager::getInstance()->showDialogUI(reward);
      return db->startCommon(_slot, cooldown);
    }
    // Cancelling pays nothing but still starts the cooldown.
    case java::VIDEO_CANCELLED:
      sayOverScreen("VideoCancle");
      return db->startCommon(_slot, cooldown);
    default:
      return;
  }
}

}  // namespace orvo
