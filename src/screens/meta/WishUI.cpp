/*
 * Sells single and tenfold wishes for gold or gems, with free single wishes that return after a
 * cooldown. A button's tag leads to its kWishes row and is passed on as the kind of the result.
 * onWish decides whether a press is free, too expensive or paid; showWish makes the draw and puts
 * the result on the scene, and updateWish uses up a free wish. The time labels and the single
 * wishes' prices are rewritten on each update, because both follow the state of the free slots.
 */
#include "screens/meta/WishUI.h"

#include <iterator>

#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/math/Numbers.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/GemGotoUI.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/WishGetUI.h"

namespace orvo {

using namespace engine;

namespace {

// The wish texts of the language table.
enum WishText { TEXT_NONE_LEFT = 1, TEXT_FREE = 3, TEXT_FREE_IN = 4, TEXT_FREE_TODAY = 5 };
constexpr size_t kLabelBytes = 256;

// By the button's tag, which is also the WISH_KIND of its result.
struct Wish {
  const char* panel;
  const char* button;
  int price;
  int currency;
  const char* statsName;
  int freeSlot;  // the DAILY_SLOT of its free wishes, or -1
  int achievement;
  int draws;  // as the achievement counts them
};
// The order must match WISH_GOLD_ONE to WISH_GEM_TEN, as the index is handed to WishGetUI::onInit.
// Only the single wishes have a free slot.
constexpr Wish kWishes[] = {
    {"GoldWish", "goldOneBtn", 1000, CURRENCY_GOLD, "gold_one", DAILY_GOLD_WISH, KIND_GOLD_WISH, 1},
    {"GoldWish", "goldTenBtn", 10000, CURRENCY_GOLD, "gold_ten", -1, KIND_GOLD_WISH, 10},
    {"GemWish", "gemOneBtn", 10, CURRENCY_GEM, "diamond_one", DAILY_GEM_WISH, KIND_GEM_WISH, 1},
    {"GemWish", "gemTenBtn", 100, CURRENCY_GEM, "diamond_ten", -1, KIND_GEM_WISH, 10},
};
constexpr int kWishCount = static_cast<int>(std::size(kWishes));

// The cooldown between two free wishes of a slot.
int cooldownOf(int slot) { return slot == DAILY_GOLD_WISH ? 600 : 7200; }
int allowanceOf(int slot) {
  return slot == DAILY_GOLD_WISH ? WishUI::kFreeGoldWishes : WishUI::kFreeGemWishes;
}

// Null for a tag outside the table, which the callers check before using the row.
const Wish* wishOf(int tag) { return tag >= 0 && tag < kWishCount ? &kWishes[tag] : nullptr; }

// Only SLOT_FREE counts; while the slot runs, cools or is used up, the wish costs its price.
bool isFree(const Wish& wish) {
  return wish.freeSlot != -1 && UserDefaultDB::getInstance()->getCommon(wish.freeSlot).state == SLOT_FREE;
}

std::string wishText(int i) { return GameData::getInstance()->getWishTxt(i); }

// A result screen, if there is a scene to show it on; nothing is drawn until it is told its kind.
WishGetUI* newResult() {
  return SceneManager::getInstance()->getRunningScene() ? engine::create<WishGetUI>() : nullptr;
}

}  // namespace

bool WishUI::initWidgets() {
  RootUI::initWidgets();
  initWishInfo();
  return true;
}

void WishUI::initWishInfo() {
  Node* gold = childNamed(getCenterPanel(), "GoldWish");
  Node* gems = childNamed(getCenterPanel(), "GemWish");
  _goldTimeLabel = childNamed<ui::TextBase>(gold, "time");
  _gemTimeLabel = childNamed<ui::TextBase>(gems, "time");
  for (int tag = 0; tag < kWishCount; ++tag) {
    auto* button = childNamed<Widget>(childNamed(getCenterPanel(), kWishes[tag].panel), kWishes[tag].button);
    // A layout may lack a button: its pointer then stays null, which updateWishBtn accepts.
    if (!button) continue;
    button->setTag(tag);
    button->setTouchEnabled(true);
    addTouchListener(button, [this](Ref* sender, TouchPhase type) { onWishTouch(sender, type); });
    updateWishBtn(button);
    if (tag == WISH_GOLD_ONE) _goldOneButton = button;
    if (tag == WISH_GEM_ONE) _gemOneButton = button;
  }
}

int WishUI::getPrice(int tag) {
  const Wish* wish = wishOf(tag);
  // 0 means free, and updateWishBtn shows the free text for it; an unknown tag gives 0 as well.
  return !wish || isFree(*wish) ? 0 : wish->price;
}

void WishUI::updateWishBtn(Widget* button) {
  if (!button) return;
  const int price = getPrice(button->getTag());
  UITool::adaptMultiLanguageString(childNamed(button, "price"),
                                   price == 0 ? wishText(TEXT_FREE) : std::to_string(price), false);
}

void WishUI::onEnter() {
  RootUI::onEnter();
  // Fills the labels at once instead of leaving the layout's text until the first update.
  onUpdate(0);
}

void WishUI::onUpdate(float) {
  updateTimeLabel(_goldTimeLabel, DAILY_GOLD_WISH, kFreeGoldWishes);
  updateTimeLabel(_gemTimeLabel, DAILY_GEM_WISH, kFreeGemWishes);
  // The tenfold wishes are left out: they have no free slot, so the price set in initWishInfo
  // stays right.
  updateWishBtn(_goldOneButton);
  updateWishBtn(_gemOneButton);
}

void WishUI::updateTimeLabel(ui::TextBase* label, int slot, int allowance) {
  if (!label) return;
  const UD_Common& wishes = UserDefaultDB::getInstance()->getCommon(slot);
  switch (wishes.state) {
    case SLOT_FREE:
      // The count is of free wishes already used, as updateWish raises it.
      return label->setString(
          UITool::fillPlaceholders(wishText(TEXT_FREE_TODAY), {wishes.count, allowance}, {}, kLabelBytes));
    case SLOT_RUNNING:
    case SLOT_COOLING:
      return label->setString(UITool::fillPlaceholders(
          wishText(TEXT_FREE_IN), {}, {OrvoTimer::format(wishes.timer.secondsLeft())}, kLabelBytes));
    case SLOT_USED_UP:
      return label->setString(wishText(TEXT_NONE_LEFT));
    default:
      return;
  }
}

void WishUI::onWishTouch(Ref* sender, TouchPhase type) {
  const auto wishFrom = [this](Widget& button) {
    GuideManager* guide = GuideManager::getInstance();
    if (!guide->haveGuide()) return onWish(button.getTag());
    // The tutorial's wish is a gift: nothing is paid and no free wish is used.
    if (guide->clickCallbackDefault(false)) showWish(button.getTag());
  };
  AwardRows::onRowTouch(*this, sender, type, wishFrom, AwardRows::refusedByTutorial,
                        AwardRows::Click::Silent);
}

void WishUI::onWish(int tag) {
  const Wish* wish = wishOf(tag);
  if (!wish) return;
  if (isFree(*wish)) {
    // The free wish is used up only when its result was shown. This path returns before the
    // payment and the statistics.
    if (showWish(tag)) updateWish(tag);
    return;
  }
  UserDefaultDB* db = UserDefaultDB::getInstance();
  if (!db->enoughVM(wish->currency, wish->price)) {
    // The casts give both branches one type, which the conditional operator needs for two
    // different screen classes.
    RootUI* shortage = wish->currency == CURRENCY_GOLD ? static_cast<RootUI*>(GoldGotoUI::create())
                                                       : static_cast<RootUI*>(GemGotoUI::create());
    return pushUI(shortage, forwarder());
  }
  // Made before the player pays, so that nothing is paid for a result that cannot be shown.
  WishGetUI* result = newResult();
  // The payment comes last in the condition, so it is not tried without a result screen; if it is
  // refused, nothing is drawn or recorded.
  if (!result || !db->useVM(wish->currency, wish->price)) return;
  StatsManager::getInstance()->statsWish(wish->statsName);
  showWish(tag, result);
}

bool WishUI::showWish(int tag, WishGetUI* result) {
  const Wish* wish = wishOf(tag);
  if (!result) result = newResult();
  // onInit also grants the draws, so it is called only once both the wish and the result are known
  // to exist. The achievement counts only after it succeeds.
  if (!wish || !result || !result->onInit(tag)) return false;
  UserDefaultDB::getInstance()->updateAchievementRecord(wish->achievement, wish->draws);
  // The result reports back here only while this screen is still there.
  SceneManager::getInstance()->getRunningScene()->pushUI(result, whileOnStage(forwarder()));
  return true;
}

void WishUI::updateWish(int tag) {
  const Wish* wish = wishOf(tag);
  if (!wish || wish->freeSlot == -1) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  UD_Common& wishes = db->getCommon(wish->freeSlot);
  const int before = wishes.count;
  wishes.count = addClamped(before, 1);
  // Compares the count before this wish. With an allowance of 3, the first and second wishes start
  // a cooldown, 600 seconds for gold and 7200 for gems; the third makes the slot SLOT_USED_UP and
  // clears its timer.
  if (before < allowanceOf(wish->freeSlot) - 1) {
    wishes.state = SLOT_COOLING;
    wishes.timer = OrvoTimer::running(UserDefaultDB::systemTime(), cooldownOf(wish->freeSlot));
  } else {
    wishes.state = SLOT_USED_UP;
    wishes.timer = {};
  }
  db->saveCommon(wish->freeSlot);
}

void WishUI::onOutCallback() {
  RootUI::onOutCallback();
  // Waits until the screen is out before offering the wish tutorial.
  GuideManager::getInstance()->startGuide(TUTORIAL_WISH, this);
}

void WishUI::updateUIData(int message, int argument) {
  // Closing or passing the message on may release this screen, and the last line still needs it.
  const RefPtr<WishUI> keepAlive(this);
  if (leadsAway(message, argument)) onIn();
  RootUI::updateUIData(message, argument);
  GuideManager::getInstance()->showNextGuideUI(this);
}

void WishUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ExitBtn") return;
  GuideManager* guide = GuideManager::getInstance();
  // A running tutorial must accept the press, or the screen stays open.
  if (guide->haveGuide() && !guide->clickCallbackDefault(false)) return;
  // Calls the base version directly, so this class's own handling, with its shortcut check and
  // next tutorial step, is left out on exit.
  RootUI::updateUIData(MSG_CLOSED, 0);
  onIn();
}

}  // namespace orvo
