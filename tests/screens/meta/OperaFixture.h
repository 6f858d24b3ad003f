#pragma once

#include "battle/HeroPlane.h"
#include "screens/meta/EquipInfoTable.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/OperaUI.h"

namespace testsupport {

// The equipment operation dialog opened on the main menu, bound to an item of the saved state.
struct OperaTest : MenuScreenTest {
  // `plane`: the hangar's showcase plane, none when null.
  orvo::OperaUI* open(int mode, int type, int index, orvo::HeroPlane* plane = nullptr) {
    orvo::EquipInfoTable table;
    table.load();
    orvo::OperaUI* dialog = orvo::OperaUI::create(mode);
    if (dialog) dialog->initOperaInfo(plane, table, type, index);
    return show(dialog);
  }
  static orvo::UD_Equip& item(int type, int index) { return db().getEquip(type, index); }
  static int recorded(int kind) { return db().getAchievementRecord(kind).progress; }
  static void setWallet(int gold, int gems) {
    db().getUser().gold = gold;
    db().getUser().gem = gems;
  }
};

}  // namespace testsupport
