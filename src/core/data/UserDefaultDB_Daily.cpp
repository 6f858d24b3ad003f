/*
 * Compares the clock with the stored last-seen time: a later calendar day resets the daily slots,
 * while the same day only brings their timers up to date. updateNewDay drives this through
 * startDay and continueDay, so onLoadCommon must have filled the slots first. Between such checks,
 * onUpdate advances the daily and box timers by frame time. The shop stock is redrawn whenever the
 * supply timer is restarted.
 */
#include <cstdlib>
#include <tuple>

#include "core/data/UserDefaultDB.h"
#include "core/data/UserDefaultDB_Keys.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace orvo {

using namespace saved;

namespace {

constexpr int kSupplyRefreshSeconds = 7200;
constexpr int kLastSignInDay = 6;

UD_Date dateAt(int64_t time) {
  UD_Date date;
  date.setTime(time);
  return date;
}

void run(UD_Common& slot, int seconds) {
  slot.state = SLOT_RUNNING;
  slot.timer = OrvoTimer::running(UserDefaultDB::systemTime(), seconds);
}

}  // namespace

int64_t UserDefaultDB::systemTime() { return engine::Clock::getInstance().now(); }
UD_Date UserDefaultDB::getCurDate() { return dateAt(systemTime()); }

// True when a falls on a later calendar day than b, however few hours lie between: 23:59 and 00:01
// the next day already count. The year is compared first, so a small yday in a new year still
// ranks later.
bool UserDefaultDB::moreThanOneDay(const UD_Date& a, const UD_Date& b) {
  return std::tie(b.year, b.yday) < std::tie(a.year, a.yday);
}

int UserDefaultDB::passedDay(int64_t time) const {
  const UD_Date before = dateAt(_systemTime), after = dateAt(time);
  if (after.year == before.year) return after.yday - before.yday;
  if (after.year < before.year) return 0;
  return std::max(1,
                  engine::clampToInt((static_cast<double>(time) - static_cast<double>(_systemTime)) / 3600));
}

void UserDefaultDB::updateNewDay() {
  const int64_t now = systemTime();
  const std::string lastSeen = store().getString(kSysTimer);
  _systemTime = lastSeen.empty() ? now : std::strtoll(lastSeen.c_str(), nullptr, 10);
  // passedDay measures from _systemTime, so that has to be set first. With nothing stored, the
  // first run counts as one day passed.
  const int days = lastSeen.empty() ? 1 : passedDay(now);
  saveSystemTimer(now);
  if (days > 0) {
    _newDay = true;
    _playDay = engine::addClamped(_playDay, 1);
    savePayDay();
  }

  for (UD_Common& box : _boxes) {
    if (box.state != SLOT_RUNNING) continue;
    box.timer.catchUp(now);
    box.settle();
  }
  // A clock set back to an earlier day changes no daily slot.
  for (int slot = 0; slot < DAILY_SLOT_COUNT; ++slot) {
    if (days > 0) startDay(slot, now);
    if (days == 0) continueDay(slot, now);
  }
  saveCommon(ALL);
}

void UserDefaultDB::startDay(int slot, int64_t now) {
  UD_Common& daily = _dailySlots[slot];
  if (slot == DAILY_SIGN_IN) {
    // A slot still in SLOT_FREE keeps its count; otherwise the count steps up to 6 and then
    // returns to 0.
    if (daily.state != SLOT_FREE) daily.count = daily.count >= kLastSignInDay ? 0 : daily.count + 1;
    daily.state = SLOT_READY;
    return;
  }
  daily = {SLOT_FREE, 0};
  if (slot == DAILY_SUPPLY) restockSupply(now);
}

void UserDefaultDB::continueDay(int slot, int64_t now) {
  if (slot == DAILY_SIGN_IN) return;
  UD_Common& daily = _dailySlots[slot];
  daily.timer.catchUp(now);
  daily.settle();
  // The new period starts at now, so several periods missed while away give one restock, not one
  // each.
  if (slot == DAILY_SUPPLY && daily.timer.hasEnded()) restockSupply(now);
}

void UserDefaultDB::restockSupply(int64_t now) {
  _dailySlots[DAILY_SUPPLY].timer = OrvoTimer::running(now, kSupplyRefreshSeconds);
  updateShopMaterials();
}

void UserDefaultDB::onUpdate(float dt) {
  for (auto* slots : {&_dailySlots, &_boxes}) {
    for (UD_Common& slot : *slots) {
      slot.timer.advance(dt);
      slot.settle();
    }
  }
}

void UserDefaultDB::startCommon(int i, int seconds) {
  run(getCommon(i), seconds);
  saveCommon(i);
}

void UserDefaultDB::startBox(int i, int seconds) {
  run(getBox(i), seconds);
  saveBox(i);
}

int UserDefaultDB::putBox(int slot, int kind) {
  _boxes[slot].state = SLOT_PLACED;
  _boxes[slot].count = kind;
  saveBox(slot);
  return slot;
}

int UserDefaultDB::findEmptyBox(int kind) {
  for (int slot = 0; slot < BOX_SLOT_COUNT; ++slot) {
    // Finding a slot also fills it; a count of -1 marks it as empty.
    if (_boxes[slot].count == -1) return putBox(slot, kind);
  }
  return -1;
}

int UserDefaultDB::placeBox(int kind) {
  if (const int slot = findEmptyBox(kind); slot != -1) return slot;
  for (int slot = 0; slot < BOX_SLOT_COUNT; ++slot) {
    // Takes the first placed box of a lower kind, not the lowest: with placed kinds 2 and 0, a box
    // of kind 3 replaces the 2. Running boxes are left alone.
    if (_boxes[slot].state == SLOT_PLACED && _boxes[slot].count < kind) return putBox(slot, kind);
  }
  return -1;
}

void UserDefaultDB::updateShopMaterials() {
  constexpr std::array<int, 4> kCounts = {1, 2, 5, 1};
  engine::Random& random = engine::Random::getInstance();
  std::vector<UD_Material> pool;
  for (int type = MATERIAL_PLANE; type <= MATERIAL_MISSILE; ++type) {
    for (int id = 0; id < EQUIP_ITEM_COUNT; ++id) pool.push_back({type, id, kCounts[random.range(0, 3)]});
  }
  _shopMaterials.clear();
  for (int i = 0; i < SUPPLY_OFFER_COUNT; ++i) {
    const auto offer = pool.begin() + random.range(0, static_cast<int>(pool.size()) - 1);
    _shopMaterials.push_back(*offer);
    // Each type and id enters the pool once, so removing the drawn entry keeps the offers
    // distinct. The copy must come first, since erase invalidates the iterator.
    pool.erase(offer);
  }
  // A stock drawn at construction is written when its table is loaded.
  if (isRead(TABLE_SHOP_MATERIAL)) saveShopMaterial(ALL);
}

}  // namespace orvo
