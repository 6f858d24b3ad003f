/*
 * Sends either button's tap to the rating service, and pays, records and closes when the answer
 * comes. paysGems decides both whether the gems are shown and whether they are paid.
 */
#include "screens/meta/QuenUI.h"

#include "core/app/SocialManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"

namespace orvo {

using namespace engine;

bool QuenUI::paysGems() {
  const UserDefaultDB* db = UserDefaultDB::getInstance();
  return db->canRewardRate() && !db->isRewardRate();
}

void QuenUI::onEnter() {
  RootUI::onEnter();
  Node* gem = descendantNamed(descendantNamed(getCenterPanel(), "infoPanel"), "Gem");
  if (auto* amount = descendantNamed<ui::TextBase>(gem, "num"))
    amount->setString(std::to_string(kRatingGems));
  if (gem) gem->setVisible(paysGems());
}

void QuenUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  // "ExitBtn" goes to the service as well; the flag passed below tells the two apart.
  if (name != "ExitBtn" && name != "RateBtn") return;
  // The service may answer much later, from the store; by then this dialog may be gone.
  SocialManager::getInstance()->rateGame(whileOnStage([this](int result) { onRated(result); }),
                                         name == "RateBtn");
}

void QuenUI::onRated(int result) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Asked again at payment, not taken from what onEnter showed.
  if (result == RATE_REWARDED && paysGems()) {
    db->bonusGem(kRatingGems, BONUS_RATING);
    SceneManager::getInstance()->showDialogUI(UD_Material{MATERIAL_SPECIAL, SPECIAL_GEM, kRatingGems});
    db->setReawrdRate(true);
  }
  // A plain success is recorded too, without gems; other answers just close the dialog.
  if (result == RATE_REWARDED || result == RATE_SUCCESS) {
    db->setQuen(true);
    db->saveUD(TABLE_QUEN, UserDefaultDB::ALL, UserDefaultDB::ALL);
  }
  onIn();
}

}  // namespace orvo
