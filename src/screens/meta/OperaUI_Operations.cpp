// What "operaBtn" does in each mode: a level for gold, a star, an advance stage. Every check
// comes before anything is spent, and the record is saved in the frame it is paid for.
#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "framework/PaidTap.h"
#include "framework/SceneManager.h"
#include "screens/meta/GemGotoUI.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/MaterialGotoUI.h"
#include "screens/meta/OperaUI.h"

namespace orvo {

namespace {

enum COMMON_TIP : int { TIP_GEMS_SHORT = 4, TIP_PIECES_SHORT = 5, TIP_LEVEL_UP = 12, TIP_ADVANCED = 13 };

void showTip(int commonText) {
  SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(commonText));
}

// While a tutorial runs, only the touch it asks for goes through.
bool tutorialAllows() {
  GuideManager* guide = GuideManager::getInstance();
  return !guide->haveGuide() || guide->clickCallbackDefault(false);
}

}  // namespace

void OperaUI::recordOpera(int kind) const {
  // A kind is the base of a run with one number per item type, so type 2 counts under kind + 2.
  UserDefaultDB::getInstance()->updateAchievementRecord(kind + _equipType, 1);
}

void OperaUI::chainLevelUpGuide() {
  // The step is shown from the guide's callback, not at once. The lambda captures this dialog,
  // which is why it is wrapped in whileOnStage.
  GuideManager::getInstance()->setCallback(whileOnStage(
      [this] { GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 4, this, nullptr); }));
}

// Pieces go first and come back if the gems cannot be paid: with 30 pieces, the second useMaterial
// call passes -30. Callers test both amounts beforehand, so that they can tell the player which
// one is short.
bool OperaUI::pay(int pieces, int gems) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  if (!db->useMaterial(_equipType, _equipIndex, pieces)) return false;
  if (db->useVM(CURRENCY_GEM, gems)) return true;
  db->useMaterial(_equipType, _equipIndex, -pieces);
  return false;
}

void OperaUI::upgrade() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  GuideManager* guide = GuideManager::getInstance();
  // The touch that the tutorial's level-up step asks for is the one that passes its gate.
  if (guide->haveGuide() && guide->clickCallback(TUTORIAL_MAIN_MENU, 3, false)) {
    chainLevelUpGuide();
  } else if (!tutorialAllows()) {
    return;
  }
  UD_Equip& item = record();
  if (EquipRules::atLastLevel(item)) return;
  // The tutorial's level-ups are for a new player, whose plane is at the player's level.
  if (item.level >= db->getUser().level && !guide->haveGuide()) {
    return SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText("UserLvLack"), this);
  }
  // The price belongs to the level being left, so it is read before the level changes. useGold is
  // both the check and the payment, and a refusal leaves the item untouched.
  const int gold = EquipRules::levelUpGold(_equipType, item);
  if (!db->useGold(gold)) return pushUI(GoldGotoUI::create(), forwarder());
  PaidTap::hold(*this, "operaBtn");

  item.level += 1;
  // The need depends on stage and level and has to follow each change of either; the experience
  // already gathered stays.
  item.expNeed = UD_Equip::expNeedFor(item.order, item.level);
  db->saveEquip(_equipType, _equipIndex);
  _shown = item;
  updateEquipInfo(false);
  recordOpera(KIND_EQUIP_LEVEL);
  showTip(TIP_LEVEL_UP);
  if (EquipRules::atLastLevel(item)) onIn();
}

void OperaUI::upstar() {
  if (!tutorialAllows()) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Equip& item = record();
  if (!EquipRules::canStarUp(item)) return;
  const int pieces = EquipRules::starUpPieces(item);
  // During a tutorial the star costs no gems, but its pieces are still required and spent.
  const int gems = GuideManager::getInstance()->haveGuide() ? 0 : EquipRules::starUpGems(item);
  if (!db->enoughMaterial(_equipType, _equipIndex, pieces)) return showTip(TIP_PIECES_SHORT);
  if (!db->enoughVM(CURRENCY_GEM, gems)) {
    showTip(TIP_GEMS_SHORT);
    return SceneManager::getInstance()->showPayUI();
  }
  if (!pay(pieces, gems)) return;
  // Held only once the payment is through, so a refused tap can be repeated at once. onTEnd
  // ignores the button while it is held. uporder needs no hold, because it closes the dialog and
  // _closing blocks the button.
  PaidTap::hold(*this, "operaBtn");

  item.star += 1;
  db->saveEquip(_equipType, _equipIndex);
  _shown = item;
  updateEquipInfo(false);
  recordOpera(KIND_EQUIP_STAR);
  if (item.star == MAX_STAR) {
    recordOpera(KIND_EQUIP_MAXED);
    // With the last star the opener hears MSG_CLOSED from here first, then the MSG_DATA_CHANGED
    // below.
    onIn();
  }
  sendToOpener(MSG_DATA_CHANGED, 0);
}

void OperaUI::uporder() {
  if (!tutorialAllows()) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Equip& item = record();
  if (!EquipRules::canAdvance(item)) return;
  // Both costs are taken from the old stage, before order and level change below.
  const int pieces = EquipRules::advancePieces(item);
  const int gems = EquipRules::advanceGems(_equipType, item);
  if (!db->enoughMaterial(_equipType, _equipIndex, pieces))
    return pushUI(engine::create<MaterialGotoUI>(), forwarder());
  if (!db->enoughGem(gems)) return pushUI(GemGotoUI::create(), forwarder());
  if (!pay(pieces, gems)) return;

  item.level = 0;
  item.order += 1;
  // Experience left over from the old stage is not carried into the new one, and the need restarts
  // from level 0 of the new order.
  item.exp = 0;
  item.expNeed = UD_Equip::expNeedFor(item.order, 0);
  db->saveEquip(_equipType, _equipIndex);
  _shown = item;
  updateEquipInfo(false);
  recordOpera(KIND_EQUIP_ADVANCE);
  // upstar records the same kind for the last star, so the final stage and the last star each add
  // one to it.
  if (item.order == FINAL_STAGE) recordOpera(KIND_EQUIP_MAXED);
  onIn();
  showTip(TIP_ADVANCED);
}

}  // namespace orvo
