/*
 * Pays every entry of the reward list when "ConfirmBtn" is released, records the reward as handed
 * out and closes, without a message of its own to the opener; other widgets do nothing.
 */
#include "screens/meta/VipRewardUI.h"

#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"

namespace orvo {

void VipRewardUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn") return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  for (const auto& reward : JsonTool::GetArray(GameData::getInstance()->getIapValue("VipCard"), "reward")) {
    db->bonusMaterial(JsonTool::GetInt(reward, "type"), JsonTool::GetInt(reward, "id"),
                      JsonTool::GetInt(reward, "amount"), BONUS_VIP);
  }
  db->setVipRewarded(true);
  onIn();
}

}  // namespace orvo
