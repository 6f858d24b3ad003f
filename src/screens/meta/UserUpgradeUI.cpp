#include "screens/meta/UserUpgradeUI.h"

#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/ui/Text.h"

namespace orvo {

void UserUpgradeUI::onOutCallback() {
  RootUI::onOutCallback();
  grant("gem", SPECIAL_GEM, UserDefaultDB::getUpgradeAward());
  grant("gold", SPECIAL_GOLD, UserDefaultDB::getInstance()->getUpgradeRewardGold());
  SoundManager::getInstance()->playSound(SOUND_LEVEL_UP, false);
}

void UserUpgradeUI::grant(const char* nodeName, int specialId, int amount) {
  UserDefaultDB::getInstance()->bonusMaterial(MATERIAL_SPECIAL, specialId, amount, BONUS_LEVEL_UP);
  const Node* row = childNamed(childNamed(getCenterPanel(), "InfoPanel"), nodeName);
  if (auto* text = engine::childNamed<engine::ui::TextBase>(row, "num"))
    text->setString(std::to_string(amount));
}

void UserUpgradeUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ConfirmBtn") return;
  updateUIData(MSG_CLOSED, 0);
  onIn();
}

}  // namespace orvo
