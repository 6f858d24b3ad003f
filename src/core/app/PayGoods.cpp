/*
 * Moves goods through two lists: addProduct() and add() fill _materials, credit() pays them into
 * the database and moves them to _credited, and show() displays and empties that. The split lets a
 * purchase be saved before its dialog appears.
 */
#include "core/app/PayGoods.h"

#include "core/app/PayIds.h"
#include "core/app/SceneService.h"
#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/UserDefaultDB.h"

namespace orvo {

void PayGoods::addProduct(int payIndex) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const GameData* data = GameData::getInstance();
  const auto amountOf = [](const rapidjson::Value& product) { return JsonTool::GetInt(product, "amount"); };

  if (payIndex >= PAY_FIRST_GEM_PACK && payIndex <= PAY_GEM_PACKAGE) {
    // Index 5 is the package with its own entry; 0 to 4 pick the element of that position in
    // "Gems".
    const rapidjson::Value& product = payIndex == PAY_GEM_PACKAGE
                                          ? data->getIapValue("GemPackage")
                                          : JsonTool::GetElement(data->getIapValue("Gems"), payIndex);
    add({MATERIAL_SPECIAL, SPECIAL_GEM, amountOf(product)});
    // The smallest index, 0, is the one gem product that leaves ads on.
    if (payIndex != PAY_FIRST_GEM_PACK) db->setNoAds(true);
  } else if (payIndex == PAY_FIGHTER_PACKAGE) {
    const int pieces = amountOf(data->getIapValue("FighterPackage"));
    for (int plane = 0; plane < EQUIP_ITEM_COUNT; ++plane) add({MATERIAL_PLANE, plane, pieces});
  } else if (payIndex == PAY_VIP_CARD) {
    db->setVip(true);
  }
}

void PayGoods::credit() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  for (const UD_Material& material : _materials) {
    db->buyMaterial(material.type, material.id, material.count);
    mergeMaterial(_credited, material);
  }
  // Emptied so that a second credit() cannot pay the same goods again.
  _materials.clear();
  UserDefaultDB::commit("paid goods");  // they do not wait for the scene's next commit
}

void PayGoods::show() {
  if (!_credited.empty()) SceneService::get().showDialogUI(_credited);
  _credited.clear();
}

}  // namespace orvo
