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

std::string FreeVideoOffer::countdownText() const {
  if (isReady()) return GameData::getInstance()->getMLText("Get");
  return OrvoTimer::format(UserDefaultDB::getInstance()->getCommon(_slot).timer.secondsLeft());
}

void FreeVideoOffer::play(RootUI& screen) const {
  if (!isReady()) return;
  AdsManager::getInstance()->showRewardedVideo(
      _placement, screen.whileOnStage([this, &screen](int result) { onResult(result, screen); }));
}

void FreeVideoOffer::onResult(int result, RootUI& screen) const {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  SceneManager* scenes = SceneManager::getInstance();
  const rapidjson::Value& offer = GameData::getInstance()->getIapValue(_catalogueKey);
  const int cooldown = JsonTool::GetInt(offer, "time");
  switch (result) {
    case java::VIDEO_FAILED:
      return scenes->showTipDialog(GameData::getInstance()->getMLText("VideoFail"), &screen);
    case java::VIDEO_WATCHED: {
      const UD_Material reward{MATERIAL_SPECIAL, _specialId, JsonTool::GetInt(offer, "amount")};
      db->bonusMaterial(reward, BONUS_VIDEO);
      scenes->showDialogUI(reward);
      return db->startCommon(_slot, cooldown);
    }
    case java::VIDEO_CANCELLED:
      scenes->showTipDialog(GameData::getInstance()->getMLText("VideoCancle"), &screen);
      return db->startCommon(_slot, cooldown);
    default:
      return;
  }
}

}  // namespace orvo
