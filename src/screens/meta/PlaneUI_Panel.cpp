// The hangar's item panel: what the chosen item is (its state, and so its operation), what its
// next step costs, its level, stages, name and attributes, the showcase's preview of it; and the
// red dots and locks of the item and type buttons. All of it from the saved records, each time.
#include "battle/GameModel.h"
#include "battle/HeroPlane.h"
#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "screens/meta/AttributeRows.h"
#include "screens/meta/PlaneUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kRedTip = "prefabs/RedTipNode.csb";
constexpr int kStarImages = 5;
constexpr float kOperaFontSize = 36;
constexpr float kItemTipScale = 0.7f;
constexpr Vec2 kItemTipPosition{130, 130};
constexpr float kLockScale = 1.5f;
constexpr Vec2 kLockPosition{79, 79};

// What the operation button shows and does in each state.
struct StateLook {
  // One of the states that getEquipState returns; lookOf searches by it.
  int state;
  const char* label;
  // onOperaTouch switches on this tag, so a row decides both the look and the action.
  int tag;
  bool gold;          // "goldInfo" shown, else "materialInfo"
  const char* frame;  // null: the picture stays
};
constexpr StateLook kLooks[] = {{EQUIP_LOCKED, "Unlock", OPERA_TAG_UNLOCK, false, "commonUI(24).png"},
                                {EQUIP_AT_CAP, "Advanced", OPERA_TAG_ADVANCE, false, "commonUI(25).png"},
                                {EQUIP_FINAL, "Max", OPERA_TAG_NONE, false, nullptr},
                                {EQUIP_LEVELLING, "Upgrade", OPERA_TAG_LEVEL_UP, true, "commonUI(27).png"},
                                {EQUIP_NOT_WORN, "Equip", OPERA_TAG_EQUIP, false, "commonUI(26).png"}};

// Null when no row matches; the button then keeps its text, tag and picture.
const StateLook* lookOf(int state) {
  for (const StateLook& look : kLooks) {
    if (look.state == state) return &look;
  }
  return nullptr;
}

// Takes null, so that the callers can pass on a lookup that found nothing.
void show(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

void setText(Node* node, const std::string& text) { UITool::adaptMultiLanguageString(node, text, false); }

bool isEquipType(int type) { return type >= 0 && type < EQUIP_TYPE_COUNT; }

}  // namespace

// VIP opens planes alone, and leaves their saved unlock flag as it was.
bool PlaneUI::isVip(int type) const { return type == EQUIP_PLANE && UserDefaultDB::getInstance()->isVip(); }

// The tests run from the strongest to the weakest: a locked item is locked whatever its level, and
// one not worn offers "Equip" before its stage or level counts. A type without a slot on the plane
// counts as worn, so it goes straight on to its stage.
int PlaneUI::getEquipState(int type, int index) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const UD_Equip& item = db->getEquip(type, index);
  const int* slot = wornSlot(db->getPlane(_shownPlane), type);
  const bool worn = !slot || *slot == index;

  if (item.unlock == 0 && !isVip(type)) return EQUIP_LOCKED;
  if (!worn) return EQUIP_NOT_WORN;
  // Comes before the level test, so a final-stage item at its last level shows "Max" and offers no
  // further advance.
  if (item.order > FINAL_STAGE - 1) return EQUIP_FINAL;
  return EquipRules::atLastLevel(item) ? EQUIP_AT_CAP : EQUIP_LEVELLING;
}

// Pass -1 to have the state worked out here; a caller that has it already hands it in. An item at
// its final stage or not worn gets no dot, since neither has a cost to meet.
bool PlaneUI::needTip(int type, int index, int state) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  switch (state == -1 ? getEquipState(type, index) : state) {
    case EQUIP_LEVELLING:
      return db->canPayLevelUp(type, index);
    case EQUIP_AT_CAP:
      return db->canPayAdvance(type, index);
    case EQUIP_LOCKED:
      return db->canPayUnlock(type, index);
    default:
      return false;
  }
}

// With a showcase plane the answer is what that plane carries now, so the showcase must have been
// changed to the item first. Without one the values come from the saved record.
EquipValues PlaneUI::valuesOf(int type, int index) {
  const HeroPlane* hero = getHeroPlane();
  if (!hero) return EquipStats::ofItem(type, index, UserDefaultDB::getInstance()->getEquip(type, index));
  // What the showcase's plane flies with now: the item browsed, worn or not.
  return wornValues(*hero, type);
}

// Redraws the whole panel for one item. Without a showcase, or with a type or index out of range,
// it leaves before touching anything, _curIndex included.
void PlaneUI::updateEquipInfo(int type, int index, bool first) {
  GameModel* model = showcase();
  if (!model || !isEquipType(type) || !isItem(index)) return;
  _curIndex = index;
  updateAllTipOnEquipMenu();

  UserDefaultDB* db = UserDefaultDB::getInstance();
  const int state = getEquipState(type, index);
  const UD_Equip& item = db->getEquip(type, index);
  const int held = db->getMaterial(type, index).count;

  show(_operaTip, false);
  // Levels are saved from 0 and shown from 1, so a saved 0 reads "1". The sum is made in 64 bits
  // and cannot overflow.
  setText(_levelText, std::to_string(int64_t{item.level} + 1));
  // Stages count from 0 too: order 0 lights one star, order 2 lights three.
  updateStar(addClamped(item.order, 1));
  show(_materialInfo, true);
  show(_goldInfo, true);
  auto* label = childNamed<ui::TextBase>(_operaBtn, "Text");
  if (label) label->setFontSize(kOperaFontSize);

  // Both cost nodes were shown just above; the row now leaves one of them, gold for levelling and
  // pieces for the other states.
  if (const StateLook* look = lookOf(state)) {
    UITool::adaptMultiLanguage(label, look->label);
    if (_operaBtn) _operaBtn->setTag(look->tag);
    show(_goldInfo, look->gold);
    show(_materialInfo, !look->gold);
    if (auto* button = dynamic_cast<ui::Button*>(_operaBtn); button && look->frame)
      button->loadTextures(look->frame, look->frame, look->frame, PictureSource::Frame);
  }
  const std::string pieces = format("material%d_(%d).png", type, index);
  // The two costs come from different rules: a locked item needs its unlock pieces, an unlocked
  // one the pieces of its next advance.
  if (state == EQUIP_LOCKED) {
    updateUnlockInfo(pieces, held, GameData::NeedUnlockMaterial(item.order));
  } else {
    // Replaces the level number written above.
    if (state == EQUIP_FINAL) UITool::adaptMultiLanguage(_levelText, "Max");
    if (state == EQUIP_LEVELLING)
      setText(childNamed(_goldInfo, "num"), std::to_string(EquipRules::levelUpGold(type, item)));
    updateUnlockInfo(pieces, held, EquipRules::advancePieces(item));
  }
  show(_operaTip, needTip(type, index, state));

  // The showcase flies the item browsed, worn or not.
  switch (type) {
    case EQUIP_PLANE:
      model->changePlane(index);
      // From here on getEquipState compares items with this plane's slots, and equipedEquip puts
      // them on it. The state above was still judged by the plane shown before.
      _shownPlane = index;
      break;
    case EQUIP_WINGMAN:
      model->changeWingman(index);
      break;
    case EQUIP_ARMOR:
      model->changeArmor(index);
      break;
    default:
      // The type was checked at the top, so what is neither plane, wingman nor armor is handled as
      // a missile.
      model->changeMissile(index);
  }
  updateEquipName(_equipInfo.getName(type, index), index);
  // Must follow the switch: valuesOf reads the plane that the showcase has just changed.
  updateAllCommonAttribute(valuesOf(type, index), first);
}

void PlaneUI::updateUnlockInfo(const std::string& icon, int held, int need) {
  // The held count is not capped at the need: 12 pieces for a cost of 10 read "12/10".
  setText(childNamed(_materialInfo, "unlockInfo"), format("%d/%d", held, need));
  UITool::loadImageView(childNamed(_materialInfo, "icon"), icon, false, PictureSource::Frame);
}

// Sets the lit and the dim stars alike, so moving to an item of a lower stage puts the extra ones
// out. With n = 2, star_0 and star_1 are lit.
void PlaneUI::updateStar(int n) {
  Node* stars = descendantNamed(_equipInfoNode, "starNode");
  for (int i = 0; i < kStarImages; ++i) {
    const std::string name = format("star_%d", i);
    auto* star = descendantNamed<ui::ImageView>(stars, name);
    if (!star) continue;
    UITool::unifySizeEnabled(star, name);
    star->setBright(n > i);
  }
}

void PlaneUI::updateEquipName(const std::string& name, int index) {
  Node* info = childNamed(descendantNamed(_equipInfoNode, "infoNode"), "info");
  setText(info, name);
  if (Node* icon = childNamed(info, "icon")) {
    // The picture goes with planes only; for the other types the node is hidden, though its image
    // is still loaded.
    icon->setVisible(_curMode == EQUIP_PLANE);
    UITool::loadImageView(icon, format("attributeIcon(%d).png", index % EQUIP_ITEM_COUNT), false,
                          PictureSource::Frame);
  }
}

// ATTRIBUTE_ROWS pairs a node name with a member of EquipValues, so one loop fills the rows and
// their order is the table's.
void PlaneUI::updateAllCommonAttribute(const EquipValues& values, bool first) {
  setText(descendantNamed(_equipInfoNode, "CE"), format("%lld", static_cast<long long>(values.fc)));
  for (int i = 0; i < ATTRIBUTE_ROW_COUNT; ++i)
    updateCommonAttribute(descendantNamed(_equipInfoNode, ATTRIBUTE_ROWS[i].node), i,
                          values.*ATTRIBUTE_ROWS[i].value, first);
}

void PlaneUI::updateCommonAttribute(Node* row, int i, int64_t value, bool first) {
  if (!row) return;
  // Names and the hidden "nextValue" are set on the first draw alone; later draws rewrite just the
  // value.
  if (first) {
    nameAttributeRow(row, i);
    show(childNamed(row, "nextValue"), false);
  }
  setText(childNamed(row, "value"), attributeText(value));
}

void PlaneUI::updateAllTipOnEquipMenu() {
  if (!_menuScroll || !isEquipType(_curMode)) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  const Node::Children items = _menuScroll->getChildren();
  for (const auto& item : items) {
    const int index = item->getTag();
    // The selection mark is a child of the same list, and other children may carry tags that are
    // no item index.
    if (item.get() == _selectMark || !isItem(index)) continue;
    updateTipOnEquipMenuBtn(item.get(), needTip(_curMode, index, -1));
    updateLockOnEquipMenuBtn(item.get(), db->getEquip(_curMode, index).unlock == 0 && !isVip(_curMode));
  }
}

// The child named "tip" is the only record of whether the dot is there. One already present is
// left alone, so its animation does not start over at each update.
void PlaneUI::updateTipOnEquipMenuBtn(Node* button, bool show) {
  Node* tip = button->getChildByName("tip");
  if (!show) {
    if (tip) button->removeChild(tip);
    return;
  }
  // Assigns the loaded node within the test: a layout that fails to load leaves the button without
  // a dot.
  if (tip || !(tip = onLoadUI(kRedTip))) return;
  tip->setName("tip");
  tip->setScale(kItemTipScale);
  tip->setPosition(kItemTipPosition);
  button->addChild(tip, 1);
  onRunUIAni(kRedTip, "tipAni", true, nullptr, tip);
}

// Found by name like the dot, so repeated calls add one lock at most.
void PlaneUI::updateLockOnEquipMenuBtn(Node* button, bool lock) {
  Node* mark = button->getChildByName("lock");
  if (!lock) {
    if (mark) button->removeChild(mark);
    return;
  }
  if (mark) return;
  ui::ImageView* image = ui::ImageView::create();
  image->loadTexture("equipLock.png", PictureSource::Frame);
  image->setScale(kLockScale);
  image->setName("lock");
  image->setPosition(kLockPosition);
  button->addChild(image);
}

// A button's place in the panel is its equip type, so reordering the buttons would put the dots on
// the wrong types. The animation is started on the first call; later ones only show or hide the
// dot.
void PlaneUI::updatetModeTip(bool first) {
  if (!_modePanel) return;
  const Node::Children buttons = _modePanel->getChildren();
  for (int type = 0; type < std::min(static_cast<int>(buttons.size()), static_cast<int>(EQUIP_TYPE_COUNT));
       ++type) {
    Node* tip = childNamed(buttons[type].get(), "tipNode");
    if (!tip) continue;
    if (first) onRunUIAni(kRedTip, "tipAni", true, nullptr, tip);
    bool due = false;
    // One item that can be paid for is enough, so the search stops there.
    for (int index = 0; index < EQUIP_ITEM_COUNT && !due; ++index) due = needTip(type, index, -1);
    tip->setVisible(due);
  }
}

}  // namespace orvo
