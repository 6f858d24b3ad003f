// What the hangar's operation button does, by the tag the item panel gave it: open the operation
// dialog once its costs are met, unlock the item with its pieces, or put it on the shown plane.
// Every refusal says why and changes nothing; every change is saved at once.
#include "core/app/StatsManager.h"
#include "core/data/Constants.h"
#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/MaterialGotoUI.h"
#include "screens/meta/OperaUI.h"
#include "screens/meta/PlaneUI.h"

namespace orvo {

namespace {

enum COMMON_TIP : int { TIP_UNLOCKED = 10, TIP_EQUIPPED = 11 };
constexpr float kArrowScrollSeconds = 0.5f;

void showTip(int commonText) {
  SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(commonText));
}

}  // namespace

void PlaneUI::onOperaTouch(engine::Ref* sender, engine::TouchPhase type) {
  auto* button = dynamic_cast<Widget*>(sender);
  if (!button || !acceptsRelease(*button, type)) return;
  GuideManager* guide = GuideManager::getInstance();
  const bool tutorial = guide->haveGuide();
  // A tutorial's unlock and equip steps go on to their next step on this screen.
  const auto chainNextStep = [this, guide] {
    guide->setCallback(whileOnStage([this] { GuideManager::getInstance()->showNextGuideUI(this); }));
  };
  switch (button->getTag()) {
    case OPERA_TAG_LEVEL_UP:
    case OPERA_TAG_ADVANCE: {
      // The tutorial's own step opens the dialog whatever it costs.
      if (tutorial ? !guide->clickCallbackDefault(false) : !canOperaUI(button->getTag())) return;
      OperaUI* dialog = OperaUI::create(button->getTag());
      if (dialog) dialog->initOperaInfo(getHeroPlane(), _equipInfo, _curMode, _curIndex);
      return open(dialog);
    }
    case OPERA_TAG_UNLOCK:
      if (tutorial && !guide->clickCallbackDefault(false)) return;
      if (tutorial) chainNextStep();
      return unlockEquip(_curMode, _curIndex);
    case OPERA_TAG_EQUIP:
      if (tutorial && !guide->clickCallbackDefault(false)) return;
      if (tutorial) chainNextStep();
      return equipedEquip(_curMode, _curIndex);
    // The left arrow shows the right end of the list, and the right arrow the left end.
    case OPERA_TAG_ARROW_LEFT:
      if (getMenuScroll()) getMenuScroll()->scrollToPercent(100, kArrowScrollSeconds);
      return;
    case OPERA_TAG_ARROW_RIGHT:
      if (getMenuScroll()) getMenuScroll()->scrollToPercent(0, kArrowScrollSeconds);
      return;
    default:
      return;
  }
}

bool PlaneUI::canOperaUI(int operation) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const UD_Equip& item = db->getEquip(_curMode, _curIndex);
  if (operation == OPERA_LEVEL_UP) {
    if (item.level >= db->getUser().level) {
      SceneManager::getInstance()->showTipDialog(GameData::getInstance()->getMLText("UserLvLack"), this);
      return false;
    }
    if (!db->enoughGold(EquipRules::levelUpGold(_curMode, item))) {
      open(GoldGotoUI::create());
      return false;
    }
    return true;
  }
  if (operation == OPERA_ADVANCE) {
    // The dialog itself asks for the gems.
    if (db->enoughMaterial(_curMode, _curIndex, EquipRules::advancePieces(item))) return true;
    open(engine::create<MaterialGotoUI>());
  }
  return false;
}

void PlaneUI::equipedEquip(int type, int index) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  int* slot = wornSlot(db->getPlane(_shownPlane), type);
  if (slot && isItem(index)) {
    UD_Equip& item = db->getEquip(type, index);
    const int old = *slot;
    // An item is worn by one plane at most.
    if (isItem(item.wearer)) *wornSlot(db->getPlane(item.wearer), type) = -1;
    // What the plane wore before is taken off first, so that putting an item on again leaves it worn.
    if (isItem(old)) db->getEquip(type, old).wearer = -1;
    item.wearer = _shownPlane;
    *slot = index;
  }
  showTip(TIP_EQUIPPED);
  for (int table : {EQUIP_WINGMAN, EQUIP_MISSILE, EQUIP_ARMOR, EQUIP_PLANE})
    db->saveEquip(table, UserDefaultDB::ALL);
  updateEquipInfo(type, index, false);
}

void PlaneUI::unlockEquip(int type, int index) {
  if (!isItem(index) || type < 0 || type >= EQUIP_TYPE_COUNT) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Equip& item = db->getEquip(type, index);
  if (item.unlock != 0) return;
  // The pieces that the panel shows.
  if (!db->useMaterial(type, index, GameData::NeedUnlockMaterial(item.order))) {
    open(engine::create<MaterialGotoUI>());
    return;
  }
  item.unlock = 1;
  db->saveEquip(type, index);
  updateEquipInfo(type, index, false);
  showTip(TIP_UNLOCKED);
  StatsManager::getInstance()->statsUnlockEquip(STATS_NAMES[STATS_HAVE_EQUIP + type], index);
  db->updateAchievementRecord(KIND_EQUIP_UNLOCKED + type, 1);
}

}  // namespace orvo
