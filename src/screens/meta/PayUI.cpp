/*
 * Fills the two store pages from the purchase catalogue and turns touches on them into purchases,
 * exchanges or free videos. onInit stores the page before onEnter looks up the nodes, fills both
 * pages and moves the stored one in; _shownPage then decides which page moves on a tab change and
 * on closing. Row buttons get listeners of their own and carry their row index as tag, while the
 * tabs, the exit, the free rows and the packages go through onTEnd by button name. Row touches are
 * refused while a page moves.
 */
#include "screens/meta/PayUI.h"

#include <array>
#include <functional>

#include "core/app/IapManager.h"
#include "core/app/PlatformManager.h"
#include "core/data/Constants.h"
#include "core/data/GameData.h"
#include "core/data/JsonTool.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/FreeVideoOffer.h"
#include "screens/meta/PackageView.h"

namespace orvo {

using namespace engine;
using rapidjson::Value;

namespace {

constexpr const char* kGemPage = "prefabs/PayGemNode.csb";
constexpr const char* kGoldPage = "prefabs/PayGoldNode.csb";
constexpr std::array<const char*, PayUI::kRowCount> kGemIcons = {
    "payUI(2).png", "payUI(2).png", "payUI(3).png", "payUI(3).png", "payUI(4).png"};
constexpr std::array<const char*, PayUI::kRowCount> kGoldIcons = {
    "payUI(8).png", "payUI(8).png", "payUI(9).png", "payUI(9).png", "payUI(10).png"};

void show(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<ui::TextBase*>(node)) label->setString(text);
}

void hide(Node* node) {
  if (node) node->setVisible(false);
}

const Value& catalogue(const char* key) { return GameData::getInstance()->getIapValue(key); }

// Fills the row nodes "pay_0".."pay_4" of a page from the catalogue's rows, each through its
// "Panel". Row nodes that the catalogue leaves empty are hidden; rows beyond them are not shown.
void fillRows(const Node* rows, const char* key,
              const std::function<void(const Node& row, const Value& entry, int index)>& fill) {
  const Value& entries = catalogue(key);
  // With six entries the log gets a line and the first five are still shown.
  if (entries.IsArray() && entries.Size() > PayUI::kRowCount)
    logAssetError("json/iap.json", format("\"%s\" has more rows than the store shows", key));
  for (int i = 0; i < PayUI::kRowCount; ++i) {
    Node* holder = childNamed(rows, format("pay_%d", i));
    const Node* row = childNamed(holder, "Panel");
    const Value& entry = JsonTool::GetElement(entries, i);
    // A holder without its "Panel" stays as the layout has it, neither filled nor hidden.
    if (!row) continue;
    if (entry.IsObject()) {
      fill(*row, entry, i);
    } else {
      hide(holder);
    }
  }
}

// The free row's part that both pages share; answers its countdown label.
ui::TextBase* fillFreeRow(Node* free, const char* key, const char* buttonName) {
  show(childNamed(free, "amount"), std::to_string(JsonTool::GetInt(catalogue(key), "amount")));
  PayUI::initOffNode(childNamed(free, "OffNode"), "", false);
  // The free rows of both pages are laid out with a button called "PayBtn"; the new name is what
  // onTEnd tells them apart by. A second call on the same row would find no "PayBtn" and leave the
  // name alone.
  if (Node* button = childNamed(free, "PayBtn")) button->setName(buttonName);
  UITool::playAnimation("prefabs/VideoNode.csb", "tipAni", childNamed(free, "VideoBtn"), nullptr, true);
  return descendantNamed<ui::TextBase>(free, "price");
}

}  // namespace

PayUI* PayUI::createOnPage(int page) {
  PayUI* store = create();
  return store && store->onInit(page) ? store : nullptr;
}

bool PayUI::onInit(int page) {
  _shownPage = page;
  return true;
}

void PayUI::onEnter() {
  timers().schedule("updateTimer", 1.0f, [this](float seconds) { updateTimer(seconds); });
  PlatformManager::getInstance()->statsEvent(EVENT_ENTER_PAY);
  RootUI::onEnter();
  _gemTabButton = descendantNamed<Widget>(getCenterPanel(), "GemBtn");
  _goldTabButton = descendantNamed<Widget>(getCenterPanel(), "GoldBtn");
  _gemPanel = descendantNamed(getCenterPanel(), "GemPanel");
  _goldPanel = descendantNamed(getCenterPanel(), "GoldPanel");
  initGemPanel(true);
  initGoldPanel(true);
  // The page asked for already equals _shownPage here, so without first the call would return at
  // once and no page would move in.
  changeOption(_shownPage, true);
  // Fills the countdowns now instead of a second later, when the timer first fires.
  updateTimer(0);
}

void PayUI::initGemPanel(bool) {
  const Node* rows = childNamed(_gemPanel, "Panel");
  Node* free = childNamed(rows, "free");
  _gemCountdownLabel = fillFreeRow(free, "FreeGem", "FreeGemBtn");
  hide(childNamed(free, "NoAds"));
  fillRows(rows, "Gems", [this](const Node& row, const Value& pack, int i) {
    fillRow(row, pack, i, kGemIcons[i], &PayUI::onPayTouch);
    if (Node* noAds = childNamed(&row, "NoAds")) noAds->setVisible(JsonTool::GetBool(pack, "noAd"));
    show(descendantNamed(&row, "price"), JsonTool::GetString(pack, "price"));
  });
  const Node* package = childNamed(_gemPanel, "Package");
  PackageView::showGemPackage(package, package);
}

void PayUI::initGoldPanel(bool) {
  const Node* rows = childNamed(_goldPanel, "Panel");
  Node* free = childNamed(rows, "free");
  _goldCountdownLabel = fillFreeRow(free, "FreeGold", "FreeGoldBtn");
  if (_goldCountdownLabel) {
    _goldCountdownLabel->setPosition({130, 55});
    hide(childNamed(_goldCountdownLabel, "icon"));
  }
  UITool::loadImageView(childNamed(free, "icon"), kGoldIcons[0], true, PictureSource::Frame);
  fillRows(rows, "Golds", [this](const Node& row, const Value& offer, int i) {
    fillRow(row, offer, i, kGoldIcons[i], &PayUI::onExchangeTouch);
    show(descendantNamed(&row, "price"), std::to_string(JsonTool::GetInt(offer, "price")));
  });
  PackageView::showFighterPackage(childNamed(_goldPanel, "Package"), false);
}

// The two pages differ only in the icon and the handler they pass. onBuy is a pointer to a virtual
// member, so calling it through this still reaches an override in a subclass.
void PayUI::fillRow(const Node& row, const Value& entry, int index, const char* icon, RowHandler onBuy) {
  show(childNamed(&row, "amount"), std::to_string(JsonTool::GetInt(entry, "amount")));
  UITool::loadImageView(childNamed(&row, "icon"), icon, true, PictureSource::Frame);
  if (auto* button = childNamed<Widget>(&row, "PayBtn")) {
    // The tag is all that a later touch knows of its row: exchangeGold looks the entry up again by
    // it, and buyGems hands it to the purchase service as the product to pay for. The button of
    // "pay_2" therefore carries 2 and stands for the third entry.
    button->setTag(index);
    addTouchListener(button, [this, onBuy](Ref* sender, TouchPhase type) { (this->*onBuy)(sender, type); });
  }
  initOffNode(childNamed(&row, "OffNode"), JsonTool::GetString(entry, "tip"), false);
  UITool::playAnimation("prefabs/CycleNode.csb", "runAni", childNamed(&row, "cycleNode"), nullptr, true);
}

void PayUI::initOffNode(Node* node, const std::string& text, bool animate) {
  PackageView::showTag(node, text, animate);
}

void PayUI::changeOption(int page, bool first) {
  if (!first && page == _shownPage) return;
  _shownPage = page;
  // Row touches are refused from here until the incoming page's animation ends and its callback
  // sets UI_SHOWN.
  setUIState(UI_ANIMATING);
  const bool gems = page == UI_STORE_GEMS;
  if (!gems && page != UI_STORE_GOLD) return;  // stays until the screen itself has appeared
  if (_gemTabButton) _gemTabButton->setBright(gems);
  if (_goldTabButton) _goldTabButton->setBright(!gems);
  const auto shown = [this] { setUIState(UI_SHOWN); };
  // "outAni" brings a page into view and "inAni" takes it away. On the first call there is no
  // earlier page to take away, so only the incoming one is played.
  if (gems) {
    UITool::playAnimation(kGemPage, "outAni", _gemPanel, shown, false);
    if (!first) UITool::playAnimation(kGoldPage, "inAni", _goldPanel, nullptr, false);
  } else {
    if (!first) UITool::playAnimation(kGemPage, "inAni", _gemPanel, nullptr, false);
    UITool::playAnimation(kGoldPage, "outAni", _goldPanel, shown, false);
  }
}

void PayUI::updateTimer(float) {
  if (_gemCountdownLabel) _gemCountdownLabel->setString(FreeVideoOffer::kGems.countdownText());
  if (_goldCountdownLabel) _goldCountdownLabel->setString(FreeVideoOffer::kGold.countdownText());
}

void PayUI::onPayTouch(Ref* sender, TouchPhase type) { onRowTouch(sender, type, &PayUI::buyGems); }
void PayUI::onExchangeTouch(Ref* sender, TouchPhase type) { onRowTouch(sender, type, &PayUI::exchangeGold); }

// Serves the rows of both pages. The click sounds at Began even while the screen animates, since
// the state is tested after it. Began then plays the press, Ended and Cancelled the release, and
// only Ended runs the action, so a cancelled press buys nothing.
void PayUI::onRowTouch(Ref* sender, TouchPhase type, RowAction action) {
  auto* button = dynamic_cast<Widget*>(sender);
  if (!button) return;
  // Holds a reference for the whole call, so that this store still exists when the action returns,
  // even if the last other reference went meanwhile.
  const RefPtr<PayUI> keepAlive(this);
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  if (isUIAni() || type == TouchPhase::Moved) return;
  button->runAction(type == TouchPhase::Began ? touchBeginAction(0) : touchEndAction(0));
  if (type == TouchPhase::Ended) (this->*action)(button->getTag());
}

void PayUI::buyGems(int row) {
  IapManager::getInstance()->onPay(row, [](int) {});
}

void PayUI::exchangeGold(int row) {
  const Value& offer = JsonTool::GetElement(catalogue("Golds"), row);
  const int price = JsonTool::GetInt(offer, "price");
  const int amount = JsonTool::GetInt(offer, "amount");
  if (price < 0 || amount < 0) return;  // a broken row must not pay the player for taking gold
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Too few gems leads to the page that sells them, and no balance has been touched by then. With
  // a price of 50 and 49 gems held, the tab switches and no gold is added.
  if (!db->enoughGem(price)) return changeOption(UI_STORE_GEMS, false);
  db->addGold(amount);
  db->useGem(price);
  SceneManager::getInstance()->showDialogUI(UD_Material{MATERIAL_SPECIAL, SPECIAL_GOLD, amount});
}

void PayUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") {
    // The message is sent before the page starts to move out, not once it has gone.
    updateUIData(MSG_STORE_CLOSED, 0);
    onIn();
  }
  if (name == "GemBtn") changeOption(UI_STORE_GEMS, false);
  if (name == "GoldBtn") changeOption(UI_STORE_GOLD, false);
  if (name == "FreeGemBtn") FreeVideoOffer::kGems.play(*this);
  if (name == "FreeGoldBtn") FreeVideoOffer::kGold.play(*this);
  if (name == "GemPackageBtn") IapManager::getInstance()->onPay(PAY_GEM_PACKAGE, [](int) {});
  if (name == "FighterPackageBtn") IapManager::getInstance()->onPay(PAY_FIGHTER_PACKAGE, [](int) {});
}

void PayUI::onIn() {
  RootUI::onIn();
  if (_shownPage == UI_STORE_GEMS) UITool::playAnimation(kGemPage, "inAni", _gemPanel, nullptr, false);
  if (_shownPage == UI_STORE_GOLD) UITool::playAnimation(kGoldPage, "inAni", _goldPanel, nullptr, false);
}

}  // namespace orvo
