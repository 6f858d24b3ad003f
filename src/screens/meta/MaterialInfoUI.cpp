/*
 * Fills a material panel from a record and the material table, and acts on its confirm button.
 * onInit picks the layout and must come first, because initMaterialInfo looks its nodes up there
 * and branches on the stored mode. Outside the view mode, initMaterialInfo also keeps the material
 * in _material, which openBox and buy later work from. After a confirm the panel closes, whether
 * or not the box was opened or the purchase went through.
 */
#include "screens/meta/MaterialInfoUI.h"

#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/WishGetUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kLayouts[] = {"ui/MaterialInfoBackpackUI.csb", "ui/MaterialInfoIconUI.csb",
                                    "ui/MaterialInfoBuyUI.csb"};

// By CURRENCY_TYPE: the icon of the price, and the common text of a shortage.
struct Currency {
  const char* icon;
  int shortTip;
};
// The currency type is itself the index, so the rows must stay in the order of the enum's values;
// currencyOf keeps any other type, such as CURRENCY_NONE, from reading outside the array.
constexpr Currency kCurrencies[] = {{"payUI(15).png", 3}, {"payUI(14).png", 4}, {"payUI(16).png", 5}};

const Currency* currencyOf(int type) {
  return type >= CURRENCY_GOLD && type <= CURRENCY_UNIVERSAL ? &kCurrencies[type] : nullptr;
}

}  // namespace

const char* MaterialInfoUI::currencyIcon(int currency) {
  const Currency* shown = currencyOf(currency);
  return shown ? shown->icon : nullptr;
}

bool MaterialInfoUI::onInit(int mode) {
  if (mode < INFO_HOLDING || mode > INFO_BUY) {
    logError("no material panel of mode %d", mode);
    return false;
  }
  _mode = mode;
  return initLayout(kLayouts[mode]);
}

void MaterialInfoUI::initMaterialInfo(const UD_Material& material) {
  // Only openBox and buy need the copy, and the view mode runs neither, so there _material stays
  // at its initial value.
  if (_mode != INFO_VIEW)
    _material = {material.type, material.id, material.count, material.price, material.priceType};
  Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  const std::string picture = format("material%d_(%d).png", material.type, material.id);
  UITool::loadImageView(childNamed(panel, "icon"), picture, false, PictureSource::Frame);

  const ValueVector& row = GameData::getInstance()->getMaterialInfo(material.type, material.id);
  // A short row is only reported: the panel is still filled, with name and description going
  // through valueAt instead of a direct index.
  if (row.size() < 2) logError("the material table has no row for %d_%d", material.type, material.id);
  UITool::adaptMultiLanguageString(childNamed(panel, "name"), valueAt(row, 0).asString(), false);

  if (_mode == INFO_HOLDING) {
    UITool::adaptMultiLanguageString(childNamed(panel, "num"), std::to_string(material.count), false);
    // onTEnd makes the same test before it opens a box, so the button's look and its action have
    // to change together.
    auto* confirm = childNamed<ui::Button>(panel, "ConfirmBtn");
    if (confirm && material.type == MATERIAL_BOX)
      confirm->loadTextures("shopMLUI(14).png", "shopMLUI(13).png", "shopMLUI(13).png", PictureSource::Frame);
  }
  if (_mode == INFO_BUY) {
    Node* price = childNamed(panel, "price");
    UITool::adaptMultiLanguageString(childNamed(price, "num"), std::to_string(material.price), false);
    if (const char* icon = currencyIcon(material.priceType))
      UITool::loadImageView(childNamed(price, "icon"), icon, false, PictureSource::Frame);
  }
  auto* info = childNamed<ui::TextBase>(panel, "info");
  if (info) info->setTextAreaSize({800, 120});
  UITool::adaptMultiLanguageString(info, valueAt(row, 1).asString(), false);
}

void MaterialInfoUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ConfirmBtn") {
    if (_mode == INFO_HOLDING && _material.type == MATERIAL_BOX) openBox();
    if (_mode == INFO_BUY) buy();
  } else if (name != "ExitBtn") {
    return;
  }
  onIn();
}

void MaterialInfoUI::openBox() {
  RootScene* scene = SceneManager::getInstance()->getRunningScene();
  const int kind = WISH_BOX + _material.id;
  // The id is an offset from WISH_BOX, so id 2 means WISH_BOX + 2. A negative id or one that
  // reaches WISH_KIND_COUNT stops here, before a box is spent.
  if (kind < WISH_BOX || kind >= WISH_KIND_COUNT) return logError("there is no box of kind %d", _material.id);
  // The screen is made before the box is taken, so that no box is ever taken for nothing.
  auto* opening = scene ? engine::create<WishGetUI>() : nullptr;
  if (!opening || !UserDefaultDB::getInstance()->useMaterial(MATERIAL_BOX, _material.id, 1)) return;
  opening->onInit(kind);
  scene->pushUI(opening, getUIcallback());
}

void MaterialInfoUI::buy() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  SceneManager* scenes = SceneManager::getInstance();
  const Currency* currency = currencyOf(_material.priceType);
  if (!currency) return;
  // A price of zero or less would otherwise reach useVM and hand the material out without a real
  // payment.
  if (_material.price <= 0) {
    logError("material %d_%d is offered without a price", _material.type, _material.id);
    return;
  }
  // The order matters: useVM takes the money, so it runs only after canBuyMaterial has agreed.
  // Either refusal shows the same shortage text.
  if (!db->canBuyMaterial(_material) || !db->useVM(_material.priceType, _material.price)) {
    scenes->onTip(2, GameData::getInstance()->getCommonTxt(currency->shortTip));
    if (_material.priceType != CURRENCY_UNIVERSAL) scenes->showPayUI();
    return;
  }
  db->buyMaterial(_material);
  updateUIData(MSG_CLOSED, 0);
  updateUIData(MSG_DATA_CHANGED, 0);
  scenes->onTip(2, GameData::getInstance()->getCommonTxt(1));
}

}  // namespace orvo
