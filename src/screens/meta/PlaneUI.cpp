/*
 * Runs the hangar's four item pages: it builds the menu of the current type, keeps one item
 * selected and switches page, item or screen in answer to touches. _curMode, _curIndex and
 * _shownPlane are the shared state: the page, the item on it and the plane whose gear the other
 * pages show. Taps and swipes end in selectItem, type buttons in changeMode, and both refresh the
 * panel with updateEquipInfo, which a timer also calls. initInfo sets this state before the menu,
 * the panel and the type buttons are built from it. A running tutorial can hold back the exit, the
 * wingman button, taps and swipes.
 */
#include "screens/meta/PlaneUI.h"

#include <algorithm>

#include "battle/GameModel.h"
#include "battle/HeroPlane.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "screens/meta/OperaUI.h"
#include "screens/meta/PayUI.h"
#include "screens/meta/VipRewardUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kLayout = "ui/PlaneUI.csb";
constexpr const char* kInfoNode = "prefabs/EquipInfoNode.csb";
constexpr const char* kRedTip = "prefabs/RedTipNode.csb";
constexpr const char* kArrow = "prefabs/PlaneArrowNode.csb";
// By EQUIP_TYPE.
constexpr const char* kMenus[EQUIP_TYPE_COUNT] = {
    "prefabs/EquipPlaneMenu.csb", "prefabs/EquipWingmanMenu.csb", "prefabs/EquipArmorMenu.csb",
    "prefabs/EquipMissileMenu.csb"};
// The type buttons of "infoMenuPanel", by EQUIP_TYPE.
constexpr const char* kModeButtons[EQUIP_TYPE_COUNT] = {"planeBtn", "wingmanBtn", "armorBtn", "missileBtn"};

constexpr float kRefreshSeconds = 0.3f;
constexpr Vec2 kMenuPosition{145, 0};
constexpr float kSelectMarkScale = 1.5f;
constexpr float kMenuScrollSeconds = 0.2f;
// Items 0 to 3 fit the list's left end.
constexpr int kFirstItemOfRightEnd = 4;
// A move of more than this, in one touch event, steps one item.
constexpr float kSwipeStep = 10;

enum MODE_BUTTON_HOW : int { MODE_HIGHLIGHT = 1, MODE_DIM = 3 };

void setIconBright(Node* button, bool bright) {
  if (auto* icon = childNamed<ui::Widget>(button, "icon")) icon->setBright(bright);
}

}  // namespace

// The result points into the caller's record, so writing through it changes what the plane wears,
// and it is valid no longer than that record.
int* PlaneUI::wornSlot(UD_Equip& plane, int type) {
  switch (type) {
    case EQUIP_WINGMAN:
      return &plane.wingman;
    case EQUIP_ARMOR:
      return &plane.armor;
    case EQUIP_MISSILE:
      return &plane.missile;
    default:
      return nullptr;
  }
}

GameModel* PlaneUI::showcase() {
  return dynamic_cast<GameModel*>(GameManager::getInstance()->getGameModel());
}

HeroPlane* PlaneUI::getHeroPlane() {
  const GameModel* model = showcase();
  return model ? model->getHeroPlane() : nullptr;
}

bool PlaneUI::isChanging() {
  const GameModel* model = showcase();
  return model && model->getChanging();
}

bool PlaneUI::initUI(const std::string&) {
  _equipInfo.load();
  return RootUI::initUI(kLayout);
}

void PlaneUI::onEnter() {
  RootUI::onEnter();
  timers().schedule("updateTip", kRefreshSeconds, [this](float dt) { updateTip(dt); });
  setTouchEnabled(true);
  initInfo();
  if (_equipInfoNode) onRunUIAni(kInfoNode, "outAni", false, nullptr, _equipInfoNode);
}

void PlaneUI::initInfo() {
  _curMode = EQUIP_PLANE;
  const HeroPlane* hero = getHeroPlane();
  // The plane flown by the showcase wins over the equipped one in the player data. An id outside 0
  // to 6 falls back to 0, so that _shownPlane is a valid item for the menu and the records.
  const int plane = hero ? hero->getID() : UserDefaultDB::getInstance()->getEquipPlane();
  _shownPlane = isItem(plane) ? plane : 0;
  _curIndex = _shownPlane;

  _equipInfoNode = descendantNamed(getCenterPanel(), "equipInfoNode");
  if (!_equipInfoNode) logAssetError(getUIName(), "the layout has no \"equipInfoNode\"");
  _levelText = childNamed<ui::TextBase>(_equipInfoNode, "num");
  initOperaNode();
  initEquipMenuNode(EQUIP_PLANE, _curIndex);
  updateEquipInfo(EQUIP_PLANE, _curIndex, true);
  initMode();
}

void PlaneUI::initOperaNode() {
  Node* infoPanel = descendantNamed(_equipInfoNode, "infoPanel");
  _operaBtn = childNamed<Widget>(infoPanel, "operaBtn");
  _operaTip = childNamed(_operaBtn, "tipNode");
  _materialInfo = childNamed(infoPanel, "materialInfo");
  _goldInfo = childNamed(infoPanel, "goldInfo");
  if (_operaTip) onRunUIAni(kRedTip, "tipAni", true, nullptr, _operaTip);
  addTouchListener(_operaBtn, [this](Ref* sender, TouchPhase type) { onOperaTouch(sender, type); });
}

void PlaneUI::initEquipMenuNode(int type, int index) {
  if (type < 0 || type >= EQUIP_TYPE_COUNT) return;
  // The scroll view and the mark belong to the old menu's tree, so both pointers are cleared with
  // it. If the new layout fails to load they stay null, and selectItem then leaves the mark alone.
  if (_menuNode) _menuNode->removeFromParent();
  _menuScroll = nullptr;
  _selectMark = nullptr;
  _menuNode = onLoadUI(kMenus[type]);
  if (!_menuNode) return;  // logged by the loader
  _menuScroll = descendantNamed<ui::ScrollView>(_menuNode, "menus");
  if (_menuScroll) {
    // A copy taken before the mark is added: the mark becomes a child of the same scroll view and
    // must neither count as an item nor shift the indices.
    const Node::Children items = _menuScroll->getChildren();
    _selectMark = ui::ImageView::create();
    _selectMark->loadTexture("equipSelect.png", PictureSource::Frame);
    _selectMark->setScale(kSelectMarkScale);
    // Beneath the items: a frame around the chosen one that leaves it to take the taps.
    _menuScroll->addChild(_selectMark, -1, kSelectMarkTag);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      auto* item = dynamic_cast<Widget*>(items[i].get());
      if (!item) continue;
      item->setTouchEnabled(true);
      if (i == index) {
        _curIndex = index;
        _selectMark->setPosition(item->getPosition());
      }
      // The tag is the item's index, 0 to 6 for seven items, which onEquipMenuTouch reads and
      // selectItem searches by. kSelectMarkTag, 100, stays clear of them.
      item->setTag(i);
      addTouchListener(item, [this](Ref* sender, TouchPhase phase) { onEquipMenuTouch(sender, phase); });
    }
    // Only the two ends of the list are targets: index 3 scrolls to 0 percent, index 4 to 100.
    _menuScroll->scrollToPercent(index < kFirstItemOfRightEnd ? 0 : 100, kMenuScrollSeconds);
  } else {
    logAssetError(kMenus[type], "the item menu has no scroll view \"menus\"");
  }
  _menuNode->setPosition(kMenuPosition);
  if (getCenterPanel()) getCenterPanel()->addChild(_menuNode);
}

void PlaneUI::initMode() {
  _leftBtn = descendantNamed(getCenterPanel(), "leftBtn");
  _rightBtn = descendantNamed(getCenterPanel(), "rightBtn");
  addOperaTouchListener(_leftBtn, OPERA_TAG_ARROW_LEFT);
  addOperaTouchListener(_rightBtn, OPERA_TAG_ARROW_RIGHT);
  for (Node* arrow : {_rightBtn, _leftBtn}) {
    if (arrow) onRunUIAni(kArrow, "arrowAni", true, nullptr, arrow);
  }
  _modePanel = descendantNamed(getCenterPanel(), "infoMenuPanel");
  if (_modePanel) {
    const Node::Children buttons = _modePanel->getChildren();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      buttons[i]->setTag(i);
      // The child's place in the panel is compared with an EQUIP_TYPE, so the layout must keep its
      // type buttons in that order for the right one to light up.
      if (i == _curMode) {
        updateModeBtn(dynamic_cast<Widget*>(buttons[i].get()), MODE_HIGHLIGHT);
      } else {
        setIconBright(buttons[i].get(), false);
      }
    }
  }
  updatetModeTip(true);
}

void PlaneUI::addOperaTouchListener(Node* node, int tag) {
  auto* button = childNamed<Widget>(node, "btn");
  if (!button) return;
  button->setTag(tag);
  addTouchListener(button, [this](Ref* sender, TouchPhase type) { onOperaTouch(sender, type); });
}

void PlaneUI::changeMode(int type) {
  if (type == _curMode || type < 0 || type >= EQUIP_TYPE_COUNT) return;
  _curMode = type;
  // A plane has no slot, so its page selects the shown plane itself. A wingman slot holding 4
  // selects item 4; one holding -1, or anything else outside 0 to 6, selects item 0.
  const int* slot = wornSlot(UserDefaultDB::getInstance()->getPlane(_shownPlane), type);
  const int worn = slot ? *slot : _shownPlane;
  _curIndex = isItem(worn) ? worn : 0;
  initEquipMenuNode(_curMode, _curIndex);
  updateEquipInfo(_curMode, _curIndex, false);
}

void PlaneUI::updateModeBtn(Widget* button, int how) {
  if (!button) return;
  if (how == MODE_HIGHLIGHT && button != _curModeBtn) {
    if (_curModeBtn) setIconBright(_curModeBtn, false);
    _curModeBtn = button;
    setIconBright(button, true);
  } else if (how == MODE_DIM) {
    setIconBright(button, false);
  }
}

void PlaneUI::updateTip(float) {
  updateEquipInfo(_curMode, _curIndex, false);
  updatetModeTip(false);
}

void PlaneUI::onTEnd(Widget* widget) {
  RootUI::onTEnd(widget);
  GuideManager* guide = GuideManager::getInstance();
  const std::string& name = widget->getName();
  if (name == "exitBtn") {
    if (!guide->haveGuide() || guide->clickCallbackDefault(true))
      SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
  } else if (name == "aboutBtn") {
    // Bound to no item, it only tells what advancing does.
    open(OperaUI::create(OPERA_ADVANCE));
  } else if (name == kModeButtons[EQUIP_WINGMAN]) {
    if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
    updateModeBtn(widget, MODE_HIGHLIGHT);
    changeMode(EQUIP_WINGMAN);
    // Asked anew after the click callback has run: the next step is set up only if a tutorial is
    // still going on.
    if (guide->haveGuide())
      guide->setCallback(whileOnStage(
          [this] { GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 6, this, nullptr); }));
  } else {
    for (int type = 0; type < EQUIP_TYPE_COUNT; ++type) {
      if (name != kModeButtons[type] || type == EQUIP_WINGMAN) continue;
      updateModeBtn(widget, MODE_HIGHLIGHT);
      changeMode(type);
    }
  }
}

bool PlaneUI::acceptsRelease(Widget& widget, TouchPhase type) {
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  // The sound comes before this gate, so even a refused press clicks. Past it, Began plays the
  // press and Cancelled the release, but both answer false, as Moved does; only Ended answers
  // true.
  if (!GuideManager::getInstance()->isTouchFlag(widget.getName()) || !isShown()) return false;
  switch (type) {
    case TouchPhase::Began:
      widget.runAction(touchBeginAction(0));
      return false;
    case TouchPhase::Moved:
      return false;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      widget.runAction(touchEndAction(0));
      return type == TouchPhase::Ended;
  }
  return false;
}

void PlaneUI::onEquipMenuTouch(Ref* sender, TouchPhase type) {
  auto* item = dynamic_cast<Widget*>(sender);
  // acceptsRelease stands before isChanging, so the item still gives its sound and press feedback
  // while the showcase is changing; only the selection is dropped.
  if (!item || !acceptsRelease(*item, type) || isChanging()) return;
  selectItem(item->getTag());
}

void PlaneUI::selectItem(int index) {
  updateEquipInfo(_curMode, index, false);
  const Node* item = _menuScroll ? _menuScroll->getChildByTag(index) : nullptr;
  if (item && _selectMark && item != _selectMark) _selectMark->setPosition(item->getPosition());
}

// A running tutorial, or a screen that is not fully shown, refuses the touch and with it the
// swipe.
bool PlaneUI::onTouchBegan(const Touch&) { return !GuideManager::getInstance()->haveGuide() && isShown(); }

void PlaneUI::onTouchMoved(const Touch& touch) {
  if (isChanging()) return;
  const float dx = touch.getDelta().x;
  // The move of a single event counts, not the whole swipe: exactly 10 does nothing, and a long
  // swipe can step several times unless isChanging holds it back.
  if (std::abs(dx) <= kSwipeStep) return;
  // A swipe to the right brings the item before into view.
  const int step = dx > 0 ? -1 : 1;
  // Adding the item count keeps the remainder from going negative, and the list wraps at both
  // ends: from item 0 a step of -1 gives (0 - 1 + 7) % 7 = 6, from item 6 a step of 1 gives (6 + 1
  // + 7) % 7 = 0.
  selectItem((_curIndex + step + EQUIP_ITEM_COUNT) % EQUIP_ITEM_COUNT);
}

void PlaneUI::updateUIData(int message, int argument) {
  GuideManager* guide = GuideManager::getInstance();
  // During a tutorial the report opens nothing here, whatever its argument; it only sets the next
  // step to show.
  if (guide->haveGuide()) {
    guide->setCallback(whileOnStage(
        [this] { GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 5, this, nullptr); }));
  } else {
    switch (argument) {
      case UI_WISH:
      case UI_SUPPLY_SHOP:
      case UI_ACHIEVEMENTS:
      case UI_ENDLESS_ITEMS:
      case UI_BOX_ROOM:
        GameManager::getInstance()->setUIID(argument);
        SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
        break;
      case UI_STORE:
      case UI_STORE_GEMS:
        // The store has no page of its own for 1004: it opens on its gems.
        open(PayUI::createOnPage(UI_STORE_GEMS));
        break;
      case UI_STORE_GOLD:
        open(PayUI::createOnPage(UI_STORE_GOLD));
        break;
      case UI_MAP:
        SceneManager::getInstance()->onReplaceScene(SCENE_MAP, TRANSITION_FADE);
        break;
      case UI_VIP_REWARD:
        if (UserDefaultDB::getInstance()->isVipReward()) open(VipRewardUI::create());
        break;
      default:
        break;
    }
  }
  // Reached on every path, so the report is passed on after this screen has acted on it.
  RootUI::updateUIData(message, argument);
}

void PlaneUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->showGuideUI(TUTORIAL_MAIN_MENU, 1, this, nullptr);
  // The main menu's request to come here is met, whether or not a tutorial step shows.
  GameManager::getInstance()->setStrengthen(false);
}

}  // namespace orvo
