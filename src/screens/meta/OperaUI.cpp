/*
 * Draws one item before and after a step, with the step's cost, and routes the dialog's taps and
 * messages. onInit must succeed before initOperaInfo, since the refresh writes into the panel that
 * onInit finds. initOperaInfo copies the saved record into _shown, and updateEquipInfo draws from
 * that copy, which can lag behind the record while experience flows in. settleTransfer brings the
 * two together before an operation, after a popup's report and when the dialog leaves the stage.
 * Closing goes through onIn, whose _closing flag lets it happen once.
 */
#include "screens/meta/OperaUI.h"

#include "battle/HeroPlane.h"
#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/PaidTap.h"
#include "framework/UITool.h"
#include "screens/meta/AttributeRows.h"
#include "screens/meta/EquipInfoTable.h"

namespace orvo {

using namespace engine;

namespace {

// Indexed by OPERA_MODE, in the enum's order. A mode added there without a path here would leave a
// null pointer for initLayout.
constexpr const char* kLayouts[OPERA_MODE_COUNT] = {"ui/UpgradeUI.csb", "ui/UpstarUI.csb",
                                                    "ui/AdvanceUI.csb"};
constexpr const char* kArrow = "planeUI(26).png";
constexpr const char* kGemIcon = "payUI(14).png";
constexpr int kStarIcons = 5;

void setText(Node* node, const std::string& text) { UITool::adaptMultiLanguageString(node, text, false); }

}  // namespace

bool OperaUI::onInit(int mode) {
  if (mode < 0 || mode >= OPERA_MODE_COUNT) {
    logError("no equipment operation of mode %d", mode);
    return false;
  }
  _operaMode = mode;
  if (!initLayout(kLayouts[mode])) return false;
  _infoPanel = childNamed(getCenterPanel(), "infoPanel");
  if (!_infoPanel) logAssetError(getUIName(), "the layout has no \"infoPanel\"");
  return _infoPanel != nullptr;
}

// Gives a reference to the stored record, not a copy: the operations change the item through it
// and then call saveEquip.
UD_Equip& OperaUI::record() const { return UserDefaultDB::getInstance()->getEquip(_equipType, _equipIndex); }

void OperaUI::initOperaInfo(HeroPlane* heroPlane, const EquipInfoTable& equipInfo, int type, int index) {
  _heroPlane = heroPlane;
  _equipType = type;
  _equipIndex = index;
  _equipName = equipInfo.getName(type, index);
  // Before this, type and index are both 0 and could name an item nobody chose, so onExit,
  // updateUIData and the operation button check the flag first.
  _bound = true;
  _shown = record();
  updateEquipInfo(true);
}

// The values now and after the mode's step. The showcase plane's block of the item is set from
// the record and stepped for a moment; without a plane or a block the record gives both by the
// same stat formula.
std::pair<EquipValues, EquipValues> OperaUI::stepValues(const UD_Equip& item, const UD_Equip& stepped) const {
  equip_base* block = _heroPlane ? _heroPlane->getEquipBaseByMode(_equipType) : nullptr;
  if (!block)
    return {EquipStats::ofItem(_equipType, _equipIndex, item),
            EquipStats::ofItem(_equipType, _equipIndex, stepped)};
  const auto wear = [block](const UD_Equip& record) {
    block->grade = record.level;
    // The refresh after the last advance previews one stage more, so an order of FINAL_STAGE + 1
    // can arrive here.
    block->order = equip_base::clampOrder(record.order);
    block->star = record.star;
  };
  // The stepped values are worn and read first, so that the showcase plane is left wearing the
  // item as it is now.
  wear(stepped);
  const EquipValues next = wornValues(*_heroPlane, _equipType);
  wear(item);
  return {wornValues(*_heroPlane, _equipType), next};
}

void OperaUI::updateEquipInfo(bool first) {
  const UD_Equip& item = _shown;
  // An item's pieces are the material with the item's own type and index, the same pair that pay()
  // spends.
  const UD_Material& pieces = UserDefaultDB::getInstance()->getMaterial(_equipType, _equipIndex);

  Node* nameNode = descendantNamed(_infoPanel, "infoNode");
  Node* nameText = childNamed(nameNode, "info");
  setText(nameText, _equipName);
  if (Node* icon = childNamed(nameText, "icon")) {
    icon->setVisible(_equipType == EQUIP_PLANE);
    UITool::loadImageView(icon, format("attributeIcon(%d).png", _equipIndex % EQUIP_ITEM_COUNT), false,
                          PictureSource::Frame);
  }
  if (Node* again = descendantNamed(_infoPanel, "upinfoNode")) {
    setText(childNamed(again, "info"), _equipName);
    UITool::loadImageView(childNamed(again, "icon"), kArrow, false, PictureSource::Frame);
  }

  UD_Equip stepped = item;
  if (_operaMode == OPERA_LEVEL_UP) stepped.level += 1;
  if (_operaMode == OPERA_STAR_UP) stepped.star += 1;
  if (_operaMode == OPERA_ADVANCE) {
    // Matches uporder, which starts the new stage at level 0, so the "after" values are those of
    // that first level.
    stepped.level = 0;
    stepped.order += 1;
  }
  const auto [now, next] = stepValues(item, stepped);
  updateAllCommonAttribute(now, next, first);

  switch (_operaMode) {
    case OPERA_STAR_UP:
      showStars(item.star, item.star + 1);
      showNeed(pieces.count, EquipRules::starUpPieces(item));
      return showPrice(true, EquipRules::starUpGems(item));
    case OPERA_ADVANCE:
      showStars(item.order, item.order + 1);
      showNeed(pieces.count, EquipRules::advancePieces(item));
      return showPrice(true, EquipRules::advanceGems(_equipType, item));
    default:
      // Levels are stored from 0 and shown from 1: a stored level 4 reads 5, with 6 as the next.
      setText(descendantNamed(_infoPanel, "lv"), std::to_string(item.level + 1));
      setText(descendantNamed(_infoPanel, "nextLv"), std::to_string(item.level + 2));
      showPrice(false, EquipRules::levelUpGold(_equipType, item));
      updateLv(item.level, item.exp, item.expNeed);
      followRecordInPreview();
      // Only on the first refresh, because each call adds the touch listeners to the balls.
      if (first) setUpExpBalls();
  }
}

void OperaUI::updateAllCommonAttribute(const EquipValues& now, const EquipValues& next, bool first) {
  for (int kind = 0; kind < ATTRIBUTE_ROW_COUNT; ++kind) {
    const AttributeRow& row = ATTRIBUTE_ROWS[kind];
    // row.value is a pointer to member, so one table entry reads the same field from both sets. A
    // row whose node the layout lacks is skipped.
    updateCommonAttribute(descendantNamed(_infoPanel, row.node), kind, now.*row.value, next.*row.value,
                          first);
  }
}

void OperaUI::updateCommonAttribute(Node* row, int kind, int64_t now, int64_t next, bool first) {
  if (!row) return;
  // Found again by the name given below; without the removal each refresh would draw a new text
  // over the old one.
  if (Node* old = row->getChildByName("richText")) row->removeChild(old);
  if (first) nameAttributeRow(row, kind);
  ui::RichText* text = ui::RichText::create();
  text->setContentSize({1000, 100});
  text->setName("richText");
  // Halves everything inside: the 72 point text shows at 36, and the 1000 by 100 area covers 500
  // by 50.
  text->setScale(0.5f);
  text->setAnchorPoint({0, 0.5f});
  text->setPosition({100, 0});
  text->pushText(attributeText(now), 72, {255, 255, 255});
  text->pushImage(kArrow, PictureSource::Frame, {81, 61});
  text->pushText(attributeText(next), 72, {0, 255, 0});
  row->addChild(text);
}

// A value v lights v + 1 icons.
void OperaUI::showStars(int before, int after) {
  Node* stars = descendantNamed(_infoPanel, "starNode");
  Node* upstars = descendantNamed(_infoPanel, "upstarNode");
  // A star value of 2 lights star_0 to star_2 in the first row and star_0 to star_3 in the second.
  for (int i = 0; i < kStarIcons; ++i) {
    const std::string name = format("star_%d", i);
    if (auto* star = descendantNamed<ui::ImageView>(stars, name)) {
      UITool::unifySizeEnabled(star, name);
      star->setBright(i <= before);
    }
    if (auto* star = descendantNamed<Widget>(upstars, name)) star->setBright(i <= after);
  }
}

void OperaUI::showNeed(int owned, int needed) {
  Node* need = childNamed(_infoPanel, "needNode");
  setText(childNamed(need, "unlockInfo"), format("%d/%d", owned, needed));
  UITool::loadImageView(childNamed(need, "icon"), format("material%d_(%d).png", _equipType, _equipIndex),
                        false, PictureSource::Frame);
}

void OperaUI::showPrice(bool gems, int amount) {
  Node* price = childNamed(_infoPanel, "priceNode");
  setText(childNamed(price, "num"), std::to_string(amount));
  if (gems) UITool::loadImageView(childNamed(price, "icon"), kGemIcon, false, PictureSource::Frame);
}

void OperaUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "exitBtn") {
    GuideManager* guide = GuideManager::getInstance();
    if (!guide->haveGuide() || guide->clickCallbackDefault(false)) onIn();
  } else if (name == "operaBtn" && _bound && !_closing && !PaidTap::isHeld(*this, name)) {
    // An operation copies the whole record into _shown. Experience still pending is already in
    // that record, so letting it flow on would count it twice on screen.
    settleTransfer();
    if (_operaMode == OPERA_LEVEL_UP) upgrade();
    if (_operaMode == OPERA_STAR_UP) upstar();
    if (_operaMode == OPERA_ADVANCE) uporder();
  }
}

void OperaUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager* guide = GuideManager::getInstance();
  if (!guide->haveGuide()) return;
  // The steps are tried in this order, and a later one only when the one before returned false.
  if (!guide->showGuideUI(TUTORIAL_MAIN_MENU, 3, this, nullptr) &&
      !guide->showGuideUI(TUTORIAL_HANGAR, 1, this, nullptr))
    guide->showGuideUI(TUTORIAL_SPARE, 1, this, nullptr);
}

void OperaUI::updateUIData(int message, int argument) {
  if (_bound) {
    settleTransfer();
    updateEquipInfo(false);
  }
  // Closing comes before forwarding, so the opener hears MSG_CLOSED ahead of the report that
  // caused it.
  if (leadsAway(message, argument)) onIn();
  sendToOpener(message, argument);
}

void OperaUI::onIn() {
  if (_closing) return;
  _closing = true;
  // A ball may still be pressed: the first timer would start the repeat, and the second would go
  // on calling useExpBall.
  timers().unschedule("holdBtnTimer");
  timers().unschedule("updateAutoExp");
  sendToOpener(MSG_CLOSED, 0);
  RootUI::onIn();
}

void OperaUI::onExit() {
  RootUI::onExit();
  if (!_bound) return;
  // Nothing is lost by cutting the flow short, since useExpBall put the full amount into the
  // record when the ball was taken.
  settleTransfer();
  UserDefaultDB::getInstance()->saveEquip(_equipType, _equipIndex);
  if (getUIcallback()) sendToOpener(MSG_DATA_CHANGED, 0);
}

}  // namespace orvo
