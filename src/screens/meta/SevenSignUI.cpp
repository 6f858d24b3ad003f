/*
 * Shows a cycle of seven daily awards and pays the current day's once. The saved DAILY_SIGN_IN
 * record drives it: count is the current day from 0, and state tells whether that day can still be
 * claimed. initMenuBtn draws the days from it; a tap on today or on "GetBtn" goes to getSevenSign,
 * which reads the record again, marks the day, pays and tells the parent screen.
 */
#include "screens/meta/SevenSignUI.h"

#include "core/app/StatsManager.h"
#include "core/data/GameData.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/AwardRows.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kDays = 7;
constexpr int kBonusAwards = 3;
constexpr int kLastDay = kDays - 1;

UD_Material parsed(const ValueVector& awards, int i) {
  UD_Material award;
  award.init(valueAt(awards, i).asString());
  return award;
}

// The table's entry 0 lists the day awards, entry 1 the bonus awards.
const ValueVector& dayAwards() {
  return valueAt(GameData::getInstance()->getSevenSignAwards(), 0).asValueVector();
}
const ValueVector& bonusAwards() {
  return valueAt(GameData::getInstance()->getSevenSignAwards(), 1).asValueVector();
}

UD_Common& slot() { return UserDefaultDB::getInstance()->getCommon(DAILY_SIGN_IN); }

}  // namespace

void SevenSignUI::onEnter() {
  initMenuBtn();
  RootUI::onEnter();
}

std::vector<UD_Material> SevenSignUI::todaysAwards() {
  const UD_Common& today = slot();
  // A count outside 0 to 6 gives no award, so a broken record pays nothing.
  if (today.state != SLOT_READY || today.count < 0 || today.count > kLastDay) return {};
  std::vector<UD_Material> awards{parsed(dayAwards(), today.count)};
  // On the last day, count 6, the list holds four awards: the day's own and three bonuses.
  if (today.count == kLastDay) {
    for (int j = 0; j < kBonusAwards; ++j) awards.push_back(parsed(bonusAwards(), j));
  }
  return awards;
}

void SevenSignUI::initMenuBtn() {
  const UD_Common& today = slot();
  Node* panel = childNamed(getCenterPanel(), "InfoPanel");
  for (int i = 0; i < kDays; ++i) {
    auto* day = childNamed<Widget>(panel, format("Day_%d", i));
    if (!day) continue;
    day->setTouchEnabled(true);
    // onDayTouch compares this tag with the record's count to know today's button.
    day->setTag(i);
    addTouchListener(day, [this](Ref* sender, TouchPhase type) { onDayTouch(sender, type); });
    Node* lock = childNamed(day, "lock");
    UITool::unifySizeEnabled(lock, "");
    updateAward(childNamed(day, "award"), parsed(dayAwards(), i));
    // With count 2 and the day unclaimed, days 0 and 1 show as received, day 2 loses its lock, and
    // days 3 to 6 are left as the layout has them. Once claimed, day 2 shows as received too.
    const bool received = i < today.count || (i == today.count && today.state == SLOT_PLACED);
    if (received && lock) {
      UITool::loadImageView(lock, "Received.png", true, PictureSource::Frame);
      lock->setVisible(true);
    } else if (i == today.count && lock) {
      lock->setVisible(false);
    }
  }
  for (int j = 0; j < kBonusAwards; ++j)
    updateAward(childNamed(panel, format("Award%d", j)), parsed(bonusAwards(), j));
  _pendingAwards = todaysAwards();
}

void SevenSignUI::updateAward(Node* node, const UD_Material& award) { AwardRows::showAward(node, award); }

void SevenSignUI::onDayTouch(Ref* sender, TouchPhase type) {
  auto* day = dynamic_cast<Widget*>(sender);
  if (!day) return;
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  if (isUIAni()) return;
  if (type == TouchPhase::Began) return day->runAction(touchBeginAction(0));
  if (type == TouchPhase::Cancelled) return day->runAction(touchEndAction(0));
  if (type != TouchPhase::Ended) return;
  day->runAction(touchEndAction(0));
  // Other days, and today once it is claimed, still play the press but pay nothing and leave the
  // panel open.
  if (slot().state != SLOT_READY || day->getTag() != slot().count) return;
  getSevenSign();
  onIn();
}

void SevenSignUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "GetBtn") {
    getSevenSign();
    onIn();
  }
  if (name == "ExitBtn") onIn();
}

bool SevenSignUI::getSevenSign() {
  // Built again now: the day may have turned since the panel opened.
  _pendingAwards = todaysAwards();
  if (_pendingAwards.empty()) return false;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  // Marked and saved before the awards are paid, so a second call finds todaysAwards empty and
  // pays nothing.
  slot().state = SLOT_PLACED;
  db->saveCommon(DAILY_SIGN_IN);
  db->bonusMaterial(_pendingAwards, BONUS_SIGN_IN);
  if (RootUI* parent = getParentUI()) parent->onCallback(MSG_SIGNED_IN, 0);
  SceneManager::getInstance()->showDialogUI(_pendingAwards);
  // Days are saved from 0 and reported from 1.
  StatsManager::getInstance()->statsDaily(slot().count + 1);
  return true;
}

}  // namespace orvo
