/*
 * Sells two lists of offers through one set of item nodes: the saved supply stock, which can be
 * refreshed, and piece lots built in initUI. _shopId picks the list, shownOffers returns it,
 * updateShopInfo draws it, and a button's tag is the offer's index in it. Supply offers are paid
 * for in buy, piece lots go to a MaterialInfoUI panel. Meanwhile onUpdate watches the DAILY_SUPPLY
 * record, restocking when its timer ends and redrawing when the stock differs from the one last
 * drawn.
 */
#include "screens/meta/ShopUI.h"

#include <algorithm>

#include "core/app/AdsManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Button.h"
#include "framework/PaidTap.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/GemGotoUI.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/MaterialInfoUI.h"

namespace orvo {

using namespace engine;

namespace {

constexpr const char* kLayout = "ui/ShopUI.csb";
constexpr const char* kListLayout = "prefabs/ShopInfoNode.csb";
constexpr const char* kRefreshButton = "refreshBtn";
// The language table's wish text that shows a free refresh.
constexpr int kFreeText = 3;
// The columns of a material table row that price it.
enum PriceColumn { COLUMN_NAME, COLUMN_INFO, COLUMN_CURRENCY, COLUMN_UNIT_PRICE, PRICE_COLUMNS };
const Vec2 kPricePlace{195, 50};
const Vec2 kSoldPlace{160, 50};

UD_Common& refreshSlot() { return UserDefaultDB::getInstance()->getCommon(DAILY_SUPPLY); }

// The price of the next paid refresh; a broken count never makes it pay the player.
int refreshPrice(int paidSoFar) { return clampToInt(int64_t{ShopUI::kRefreshGems} * std::max(paidSoFar, 0)); }

// The range test relies on the currencies from gold to universal standing together in their enum.
bool isPriced(const UD_Material& offer) {
  return offer.price > 0 && offer.priceType >= CURRENCY_GOLD && offer.priceType <= CURRENCY_UNIVERSAL;
}

// Lists of different lengths are unequal. The sold mark in extra counts as a difference, the price
// does not.
bool sameGoods(const std::vector<UD_Material>& a, const std::vector<UD_Material>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const UD_Material& x, const UD_Material& y) {
    return x.is(y.type, y.id) && x.count == y.count && x.extra == y.extra;
  });
}

}  // namespace

// Writes the price into the offer itself. It is cleared first, so an offer whose table row is too
// short ends with price 0 and no currency instead of an old price.
bool ShopUI::priceOffer(UD_Material& offer) {
  offer.price = 0;
  offer.priceType = CURRENCY_NONE;
  const ValueVector& row = GameData::getInstance()->getMaterialInfo(offer.type, offer.id);
  if (row.size() < PRICE_COLUMNS) {
    logAssetError("txt/materialsInfo.plist", format("material %d_%d has no price", offer.type, offer.id));
    return false;
  }
  offer.priceType = row[COLUMN_CURRENCY].asInt();
  // The table holds the price of one piece: 5 pieces at 20 cost 100. The product is made in 64
  // bits and clamped, so a huge count cannot wrap round to a small or negative price.
  offer.price = clampToInt(int64_t{offer.count} * row[COLUMN_UNIT_PRICE].asInt());
  return isPriced(offer);
}

bool ShopUI::initUI(const std::string&) {
  // Emptied first, so that a second call does not list the lots twice.
  _pieceOffers.clear();
  for (int i = 0; i < EQUIP_ITEM_COUNT; ++i) {
    UD_Material offer{MATERIAL_PLANE, i, kPieceLot};
    priceOffer(offer);
    _pieceOffers.push_back(offer);
  }
  return RootUI::initUI(kLayout);
}

bool ShopUI::onInit(int tab) {
  if (tab != TAB_SUPPLY && tab != TAB_PIECES) {
    logError("the supply shop has no tab %d", tab);
    return false;
  }
  // The list is drawn only when the tab changes, but the labels below are looked up again on each
  // call.
  if (tab != _shopId) {
    _shopId = tab;
    updateShopInfo(true, true);
  }
  Node* npc = descendantNamed(getUIPanel(), "NPC");
  Node* timePanel = childNamed(npc, "timePanel");
  _refreshPriceLabel = childNamed<ui::TextBase>(timePanel, "price");
  _refreshTimeLabel = childNamed<ui::TextBase>(timePanel, "time");
  _refreshCountLabel = childNamed<ui::TextBase>(timePanel, "num");
  _refreshButton = childNamed<Widget>(npc, "refreshBtn");
  _refreshVideoNode = descendantNamed(_refreshButton, "VideoNode");
  // refreshLogic offers the video only while this node is visible, so hiding it selects the way
  // without a video.
  if (_refreshVideoNode) _refreshVideoNode->setVisible(false);
  return true;
}

// Returns the list itself, not a copy: on the supply tab, a change made through it changes the
// stock held by the database.
std::vector<UD_Material>& ShopUI::shownOffers() {
  return _shopId == TAB_PIECES ? _pieceOffers : UserDefaultDB::getInstance()->getShopMaterials();
}

std::vector<Node*> ShopUI::itemNodes() const {
  std::vector<Node*> items;
  if (_items) {
    for (const auto& item : _items->getChildren()) items.push_back(item.get());
  }
  return items;
}

// Draws the chosen list. With first it also attaches the touch handlers; with animate it plays the
// list's animation, whose end releases the refresh button that refreshLogic holds.
void ShopUI::updateShopInfo(bool first, bool animate) {
  Node* shopPanel = childNamed(getCenterPanel(), "shopPanel");
  Node* listNode = childNamed(shopPanel, "shopInfoNode");
  _items = childNamed<ui::ScrollView>(listNode, "items");
  if (first && _items) {
    _items->setTouchHandler([this](Ref* sender, TouchPhase type) { onTouch(sender, type); });
    _items->scrollTo(0, 0.1f);
  }
  // A paid refresh is shown once the new stock has come in.
  if (animate)
    UITool::playAnimation(kListLayout, "outAni", listNode,
                          whileOnStage([this] { PaidTap::release(*this, kRefreshButton); }), false);

  std::vector<UD_Material>& offers = shownOffers();
  const std::vector<Node*> items = itemNodes();
  if (items.size() > offers.size())
    logAssetError(kLayout, format("the shop has %zu item nodes for %zu offers", items.size(), offers.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    Node* item = items[i];
    // _shopTabButton is looked up only after this loop, so while it is null the buttons have not
    // been set up. Later draws skip this part and keep the tags, and a listener is not added
    // twice.
    if (!_shopTabButton) {
      for (const char* name : {"icon", "buyBtn"}) {
        auto* button = childNamed<Widget>(item, name);
        if (!button) continue;
        button->setTag(static_cast<int>(i));
        button->setTouchEnabled(true);
        if (!first) continue;
        // Of the two names only "icon" starts with an i; the listener keeps the answer to choose
        // its handler.
        const bool icon = name[0] == 'i';
        addTouchListener(button, [this, icon](Ref* sender, TouchPhase type) {
          icon ? onIconTouch(sender, type) : onBuyTouch(sender, type);
        });
      }
    }
    // Nodes beyond the offers show nothing and sell nothing.
    item->setVisible(i < offers.size());
    if (i >= offers.size()) continue;
    // Supply prices are worked out at each draw; the piece lots got theirs in initUI. An offer
    // that cannot be priced is still shown, and buy refuses it.
    if (_shopId == TAB_SUPPLY) priceOffer(offers[i]);
    showItem(item, offers[i]);
  }
  // A copy of what is now on screen, for onUpdate to compare with. Without it, onUpdate would go
  // on finding a difference and redraw the list each time.
  if (_shopId == TAB_SUPPLY) _drawnStock = offers;
  if (!_shopTabButton) {
    _shopTabButton = childNamed(shopPanel, "shopBtn");
    _pieceTabButton = childNamed(shopPanel, "pieceBtn");
  }
  if (auto* tab = dynamic_cast<Widget*>(_shopTabButton)) tab->setBright(_shopId == TAB_SUPPLY);
  if (auto* tab = dynamic_cast<Widget*>(_pieceTabButton)) tab->setBright(_shopId == TAB_PIECES);
}

void ShopUI::showItem(Node* item, const UD_Material& offer) {
  const ValueVector& row = GameData::getInstance()->getMaterialInfo(offer.type, offer.id);
  UITool::adaptMultiLanguageString(childNamed(item, "name"), valueAt(row, COLUMN_NAME).asString(), false);
  Node* icon = childNamed(item, "icon");
  UITool::adaptMultiLanguageString(childNamed(icon, "num"), std::to_string(offer.count), false);
  UITool::loadImageView(icon, format("material%d_(%d).png", offer.type, offer.id), false,
                        PictureSource::Frame);

  auto* buyButton = childNamed<ui::Button>(item, "buyBtn");
  Node* price = childNamed(buyButton, "price");
  Node* currency = childNamed(price, "icon");
  // One field tells a sold offer; it moves the price text, hides the currency and changes the
  // button's picture together.
  const bool sold = offer.extra == kSoldMark;
  if (price) price->setPosition(sold ? kSoldPlace : kPricePlace);
  if (currency) currency->setVisible(!sold);
  const std::string shownPrice =
      sold ? GameData::getInstance()->getMLText("SoldOut") : std::to_string(offer.price);
  UITool::adaptMultiLanguageString(childNamed(price, "num"), shownPrice, false);
  if (const char* picture = MaterialInfoUI::currencyIcon(offer.priceType); picture && !sold)
    UITool::loadImageView(currency, picture, false, PictureSource::Frame);
  const char* look = sold ? "commonUI(40).png" : "commonUI(1).png";
  if (buyButton) buyButton->loadTextures(look, look, look, PictureSource::Frame);
}

void ShopUI::onEnter() {
  RootUI::onEnter();
  // Fills the labels at once and catches a timer that ended before the shop opened.
  onUpdate(0);
}

void ShopUI::onUpdate(float) {
  // Until onInit has found the button there is nothing to update.
  if (!_refreshButton) return;
  const UD_Common& slot = refreshSlot();
  const bool free = slot.state == SLOT_FREE;
  UITool::adaptMultiLanguageString(
      _refreshPriceLabel,
      free ? GameData::getInstance()->getWishTxt(kFreeText) : std::to_string(refreshPrice(slot.count)),
      false);
  _refreshButton->setBright(true);
  // refreshShop starts a new timer, so this does not fire again at the next update. As slot is a
  // reference to the record, the time written below is already the new one.
  if (slot.timer.hasEnded()) {
    refreshShop();  // also when the timer ended while the shop was closed
  } else if (_shopId == TAB_SUPPLY &&
             !sameGoods(_drawnStock, UserDefaultDB::getInstance()->getShopMaterials())) {
    updateShopInfo(false, false);  // a new day drew a new stock
  }
  UITool::adaptMultiLanguageString(_refreshTimeLabel, OrvoTimer::format(slot.timer.secondsLeft()), false);
  UITool::adaptMultiLanguageString(_refreshCountLabel, std::to_string(slot.count), false);
}

// Touches the saved data alone and no node, so the video's callback can use it after the dialog
// has closed. It leaves the count of paid refreshes as it is.
void ShopUI::restock() {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  db->updateShopMaterials();
  UD_Common& slot = refreshSlot();
  slot.state = SLOT_RUNNING;
  slot.timer = OrvoTimer::running(UserDefaultDB::systemTime(), kRefreshSeconds);
  db->saveCommon(DAILY_SUPPLY);
}

void ShopUI::refreshShop(bool) {
  restock();
  // A refresh shows the supply tab, even when it came while the pieces were open.
  _shopId = TAB_SUPPLY;
  updateShopInfo(false, true);
}

void ShopUI::refreshLogic(bool pressed) {
  // While the button is held, a paid refresh is still being shown, and a second tap must not pay
  // again.
  if (!pressed || PaidTap::isHeld(*this, kRefreshButton)) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Common& slot = refreshSlot();
  const bool paid = slot.state == SLOT_RUNNING || slot.state == SLOT_READY;
  // This way asks for no gems and does not raise the count, so the price of the next paid refresh
  // stays the same.
  if (slot.state == SLOT_FREE && _refreshVideoNode && _refreshVideoNode->isVisible()) {
    // A video watched or cancelled counts also when the shop has gone by then.
    AdsManager::getInstance()->showRewardedVideo(
        VIDEO_PLACEMENT::SUPPLY,
        [show = whileOnStage([this](int result) { showVideoResult(result); })](int result) {
          if (result == java::VIDEO_WATCHED) restock();
          if (result == java::VIDEO_CANCELLED) {
            refreshSlot().state = SLOT_RUNNING;  // the free refresh is used up all the same
            UserDefaultDB::getInstance()->saveCommon(DAILY_SUPPLY);
          }
          show(result);
        });
    return;
  }
  // Right after the daily reset the count is 0, so the first refresh is free.
  if (!paid && slot.state != SLOT_FREE) return;
  // The price grows with the count: nothing at 0, kRefreshGems at 1, twice that at 2. The count
  // rises only after useGem has succeeded, so a refused payment does not make the next one dearer.
  const int price = refreshPrice(slot.count);
  if (!db->enoughGem(price) || !db->useGem(price)) return showShortage(CURRENCY_GEM);
  slot.count = addClamped(slot.count, 1);
  // Held before refreshShop, because the animation started there is what releases the button.
  PaidTap::hold(*this, kRefreshButton, PaidTap::kUntilReleased);
  refreshShop();
}

void ShopUI::showVideoResult(int result) {
  SceneManager* scenes = SceneManager::getInstance();
  switch (result) {
    case java::VIDEO_FAILED:
      return scenes->showTipDialog(GameData::getInstance()->getMLText("VideoFail"), this);
    // The callback has restocked already; only the display is left to do. Calling refreshShop here
    // would draw a second stock.
    case java::VIDEO_WATCHED:
      _shopId = TAB_SUPPLY;
      return updateShopInfo(false, true);
    case java::VIDEO_CANCELLED:
      return scenes->showTipDialog(GameData::getInstance()->getMLText("VideoCancle"), this);
    default:
      return;
  }
}

void ShopUI::showShortage(int currency) {
  if (currency == CURRENCY_GOLD) pushUI(GoldGotoUI::create(), forwarder());
  if (currency == CURRENCY_GEM) pushUI(GemGotoUI::create(), forwarder());
}

void ShopUI::onBuyTouch(Ref* sender, TouchPhase type) {
  AwardRows::onRowTouch(
      *this, sender, type, [this](Widget& button) { buyOffer(button.getTag()); },
      AwardRows::refusedByTutorial, AwardRows::Click::Silent);
}

void ShopUI::buyOffer(int i) {
  std::vector<UD_Material>& offers = shownOffers();
  // The index comes from a button's tag, which was set by node and not by offer, so it may lie
  // past the end of the list.
  if (i < 0 || i >= static_cast<int>(offers.size())) return;
  if (_shopId == TAB_PIECES) {
    MaterialInfoUI* panel = MaterialInfoUI::create(INFO_BUY);
    if (panel) panel->initMaterialInfo(offers[i]);
    return pushUI(panel, getUIcallback());
  }
  if (offers[i].extra != kSoldMark) buy(i);
}

void ShopUI::buy(int i) {
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // A reference into the stock, so the new price and the sold mark land in the entry that is saved
  // below. The index has been checked by buyOffer.
  UD_Material& offer = db->getShopMaterials()[i];
  // Priced again now: what is sold is what the table says it costs.
  if (!priceOffer(offer)) {
    logError("supply offer %d_%d has no usable price", offer.type, offer.id);
    return;
  }
  if (!db->canBuyMaterial(offer)) return showShortage(offer.priceType);
  // The universal currency is held as a material and is taken from there; the others go through
  // useVM.
  const bool paid = offer.priceType == CURRENCY_UNIVERSAL
                        ? db->useMaterial(MATERIAL_SPECIAL, SPECIAL_UNIVERSAL, offer.price)
                        : db->useVM(offer.priceType, offer.price);
  if (!paid) return;
  // The goods are handed over only after the payment has gone through, and before the sold mark
  // replaces the offer's extra.
  db->buyMaterial(offer);
  offer.extra = kSoldMark;
  db->saveShopMaterial(i);
  SceneManager::getInstance()->showDialogUI(std::vector{offer});
  // Shows the item as sold and renews _drawnStock, so onUpdate does not take the sale for a new
  // stock.
  updateShopInfo(false, false);
}

void ShopUI::onIconTouch(Ref* sender, TouchPhase type) {
  AwardRows::onRowTouch(
      *this, sender, type, [this](Widget& icon) { showOfferInfo(icon.getTag()); },
      AwardRows::refusedByTutorial);
}

void ShopUI::showOfferInfo(int i) {
  const std::vector<UD_Material>& offers = shownOffers();
  if (i < 0 || i >= static_cast<int>(offers.size())) return;
  const UD_Material& offer = offers[i];
  // On the supply tab the panel shows what the player holds of the material; on the pieces tab it
  // shows the lot on offer.
  const bool supply = _shopId == TAB_SUPPLY;
  MaterialInfoUI* panel = MaterialInfoUI::create(supply ? INFO_HOLDING : INFO_VIEW);
  if (panel)
    panel->initMaterialInfo(supply ? UserDefaultDB::getInstance()->getMaterial(offer.type, offer.id) : offer);
  pushUI(panel, nullptr);
}

void ShopUI::onTouch(Ref* sender, TouchPhase type) {
  // Handling the touch can close the dialog; this reference keeps it alive for the lines after the
  // base call.
  const RefPtr<ShopUI> keepAlive(this);
  RootUI::onTouch(sender, type);
  auto* widget = dynamic_cast<Widget*>(sender);
  if (!widget) return;
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  const std::string& name = widget->getName();
  // Moves must stop here: the last line would treat them as a release and run that animation at
  // each step of a drag.
  if (!GuideManager::getInstance()->isTouchFlag(name) || isUIAni() || type == TouchPhase::Moved) return;
  if (name == "RootPanel" || name == "items") return;
  widget->runAction(type == TouchPhase::Began ? touchBeginAction(0) : touchEndAction(0));
}

// False when the tutorial does not take the click. If it does and steps remain, the next one is
// shown through the callback, provided the shop is still on stage.
bool ShopUI::tutorialClick() {
  GuideManager* guide = GuideManager::getInstance();
  if (!guide->clickCallbackDefault(false)) return false;
  // The last step ends the tutorial at once, leaving nothing to show next.
  if (guide->haveGuide())
    guide->setCallback(whileOnStage([this] { GuideManager::getInstance()->showNextGuideUI(this); }));
  return true;
}

void ShopUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  // Read once, before a click is passed on: the click may end the tutorial, and this tap must
  // still not fall through to the paid refresh.
  const bool tutorial = GuideManager::getInstance()->haveGuide();
  if (name == "ExitBtn" && (!tutorial || GuideManager::getInstance()->clickCallbackDefault(false))) onIn();
  // Tapping the tab already shown does nothing, so its animation does not replay.
  if (name == "shopBtn" && _shopId != TAB_SUPPLY) {
    _shopId = TAB_SUPPLY;
    updateShopInfo(false, true);
  }
  if (name == "pieceBtn" && _shopId != TAB_PIECES) {
    _shopId = TAB_PIECES;
    updateShopInfo(false, true);
  }
  if (name == "refreshBtn" && tutorial) {
    // The tutorial's refresh is a gift: nothing is paid or counted.
    if (tutorialClick()) refreshShop();
  } else if (name == "refreshBtn" && _refreshButton && _refreshButton->isBright()) {
    refreshLogic(true);
  }
  // During the tutorial the list itself can be the thing to tap; outside it such a tap has no
  // effect here.
  if (name == "items" && tutorial) tutorialClick();
}

void ShopUI::updateUIData(int message, int argument) {
  // onIn may let go of the dialog before the base class has handled the message.
  const RefPtr<ShopUI> keepAlive(this);
  if (leadsAway(message, argument)) onIn();
  RootUI::updateUIData(message, argument);
}

void ShopUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager::getInstance()->startGuide(TUTORIAL_SUPPLY, this);
}

}  // namespace orvo
