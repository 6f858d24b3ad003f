/*
 * Fills the five item panels, sells one item per tap and hands over to the plane selection.
 * initWidgets writes each panel in full; after a purchase updateProp refreshes just the owned
 * count. A buy touch has to pass refused before it reaches buy, which splits into the free
 * tutorial item and the purchase in gold. The exit and start buttons both call onIn first and then
 * report MSG_CLOSED through RootUI.
 */
#include "screens/campaign/PropSelectUI.h"

#include "core/app/PlatformManager.h"
#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/PaidTap.h"
#include "framework/RootScene.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/campaign/PlaneSelectUI.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/GoldGotoUI.h"

namespace orvo {

using namespace engine;

namespace {

// Indexed by the item id, the same number that ends the "propPanel_" names, so the order must not
// change on its own.
constexpr int kPrices[PropSelectUI::kItems] = {2000, 2000, 1000, 1000, 1000};
// The common text of a purchase made.
constexpr int kBoughtTip = 1;

}  // namespace

// The range check keeps the table from being read out of bounds: id 4 gives 1000, id 5 gives 0.
int PropSelectUI::getPrice(int id) { return id >= 0 && id < kItems ? kPrices[id] : 0; }

bool PropSelectUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  initProps();
  return true;
}

Node* PropSelectUI::propPanel(int id) const {
  return childNamed(getCenterPanel(), format("propPanel_%d", id));
}

void PropSelectUI::initProps() {
  for (int id = 0; id < kItems; ++id) {
    if (auto* buy = childNamed<Widget>(propPanel(id), "buyBtn")) {
      // The tag carries the item id: refused and onBuyTouch read it back from the button.
      buy->setTag(id);
      buy->setTouchEnabled(true);
      addTouchListener(buy, [this](Ref* sender, TouchPhase type) { onBuyTouch(sender, type); });
    }
    updateProp(id, true);
  }
}

void PropSelectUI::updateProp(int id, bool full) {
  Node* panel = propPanel(id);
  const int owned = UserDefaultDB::getInstance()->getMaterial(MATERIAL_BATTLE_ITEM, id).count;
  UITool::adaptMultiLanguageString(childNamed(childNamed(panel, "icon"), "num"), format("%d", owned), false);
  // A purchase changes nothing but the count, so buy and giveTutorialItem stop here.
  if (!full) return;
  UITool::adaptMultiLanguageString(childNamed(panel, "price"), format("%d", getPrice(id)), false);
  const ValueVector& row = GameData::getInstance()->getMaterialInfo(MATERIAL_BATTLE_ITEM, id);
  // A short row is only logged; the panel is still filled, through valueAt.
  if (row.size() < 2) logError("the material table has no row for %d_%d", MATERIAL_BATTLE_ITEM, id);
  UITool::adaptMultiLanguageString(descendantNamed(panel, "name"), valueAt(row, 0).asString(), false);
  UITool::adaptMultiLanguageString(descendantNamed(panel, "info"), valueAt(row, 1).asString(), false);
}

// Without a tutorial nothing is refused. During one, the tag turns down the other four items, and
// item 2 still has to pass the shared AwardRows check.
bool PropSelectUI::refused(const Widget& button) const {
  return GuideManager::getInstance()->haveGuide() &&
         (button.getTag() != kTutorialItem || AwardRows::refusedByTutorial(button));
}

void PropSelectUI::onBuyTouch(Ref* sender, TouchPhase type) {
  AwardRows::onRowTouch(
      *this, sender, type, [this](Widget& button) { buy(button.getTag()); },
      [this](const Widget& button) { return refused(button); });
}

void PropSelectUI::buy(int id) {
  GuideManager* guide = GuideManager::getInstance();
  if (guide->haveGuide()) {
    // During a tutorial no gold is touched: the item is given if the guide accepts the click, and
    // the method ends here either way.
    if (guide->clickCallbackDefault(false)) giveTutorialItem(id);
    return;
  }
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // The id gives each item a key of its own, such as "buyBtn_2".
  const std::string button = format("buyBtn_%d", id);
  if (PaidTap::isHeld(*this, button)) return;
  const int price = getPrice(id);
  // A failure of either call opens the shortage popup, so the item is added only after the gold
  // has been taken, and the button is not held for a purchase that failed.
  if (!db->enoughGold(price) || !db->useGold(price)) return pushUI(GoldGotoUI::create(), forwarder());
  PaidTap::hold(*this, button);
  db->addMaterial(MATERIAL_BATTLE_ITEM, id, 1);
  PlatformManager::getInstance()->statsBuyItem({MATERIAL_BATTLE_ITEM, id, 1, price, CURRENCY_NONE, -1});
  updateProp(id, false);
  RootUI::updateUIData(MSG_CLOSED, 0);  // the main menu passes it on, and the resource bar shows the gold
  SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(kBoughtTip));
}

void PropSelectUI::giveTutorialItem(int id) {
  // Given, not spent with a negative count: nothing counts as a battle item used.
  UserDefaultDB::getInstance()->addMaterial(MATERIAL_BATTLE_ITEM, id, 1);
  updateProp(id, false);
  // The next step waits for the guide's callback and is dropped if this screen has left the stage
  // by then.
  GuideManager::getInstance()->setCallback(
      whileOnStage([this] { GuideManager::getInstance()->showNextGuideUI(getCenterPanel()); }));
}

void PropSelectUI::onOutCallback() {
  RootUI::onOutCallback();
  GuideManager* guide = GuideManager::getInstance();
  // The guide gets the panel of the one item whose button refused lets through.
  if (guide->haveGuide()) guide->showNextGuideUI(propPanel(kTutorialItem));
}

void PropSelectUI::updateUIData(int message, int argument) {
  // Closing comes before the report is passed on, the same order as in onTEnd.
  if (leadsAway(message, argument)) onIn();
  RootUI::updateUIData(message, argument);
}

void PropSelectUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") {
    onIn();
    return RootUI::updateUIData(MSG_CLOSED, 0);
  }
  if (name != "startBtn") return;
  GuideManager* guide = GuideManager::getInstance();
  // A running tutorial has to accept the click before the run starts.
  if (!guide->haveGuide() || guide->clickCallbackDefault(false)) start();
}

void PropSelectUI::start() {
  onIn();
  RootUI::updateUIData(MSG_CLOSED, 0);
  GameManager* session = GameManager::getInstance();
  // The reset comes before the mode is set, so that the endless mode is written to a fresh
  // session.
  session->resetGame();
  session->setGameMode(MODE_ENDLESS);
  // On the screen below, so that the plane selection stays when this one has gone.
  PlaneSelectUI* planes = PlaneSelectUI::create();
  if (RootUI* parent = getParentUI())
    parent->pushUI(planes, nullptr);
  else if (RootScene* scene = SceneManager::getInstance()->getRunningScene())
    scene->pushUI(planes, nullptr);
}

}  // namespace orvo
