// The experience balls of the level-up mode. A tap uses one ball on release; a press held for
// 1 s uses one every 0.2 s from then on, and none on release.
//
// Whether a ball may be used is the preview's to say: it counts 100 experience per level and
// lets the item go one level past the player's. A ball that passes raises the record by the
// record's own rule (50 per level) with all of its experience, up to the last level of the
// item's stage. The record takes it at once, in the frame the ball is taken, so that the two are
// saved together; the dialog then shows it flowing in over about 20 frames, level by level.
#include <algorithm>

#include "core/data/EquipRules.h"
#include "core/data/GameData.h"
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Strings.h"
#include "engine/math/Numbers.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "framework/UITool.h"
#include "screens/meta/OperaUI.h"

namespace orvo {

using namespace engine;

namespace {

enum COMMON_TIP : int { TIP_NO_BALL = 7, TIP_PLAYER_LEVEL = 16, TIP_LAST_LEVEL = 17 };
constexpr float kHoldSeconds = 1;
constexpr float kRepeatSeconds = 0.2f;
// A ball's experience arrives in about this many frames.
constexpr int kTransferFrames = 20;

void showTip(int commonText) {
  SceneManager::getInstance()->onTip(2, GameData::getInstance()->getCommonTxt(commonText));
}

// One level of the record's rule, while the experience meets the need and the stage has a
// level left. Reaching the last level with more to spare than the need just met fills the bar.
bool gainOneLevel(UD_Equip& item) {
  const int last = EquipRules::lastLevel(item.order);
  if (item.level >= last || item.exp < item.expNeed) return false;
  const int met = item.expNeed;
  item.exp -= met;
  item.level += 1;
  item.expNeed = UD_Equip::expNeedFor(item.order, item.level);
  if (item.level == last && item.exp > met) item.exp = item.expNeed;
  return true;
}

}  // namespace

void OperaUI::followRecordInPreview() {
  const UD_Equip& item = record();
  _preview = {item.level, item.exp, item.expNeed, item.order};
}

void OperaUI::setUpExpBalls() {
  for (int id = 0; id < EXP_BALL_COUNT; ++id) {
    auto* ball = dynamic_cast<Widget*>(_infoPanel->getChildByTag(id));
    if (!ball) continue;
    addTouchListener(ball, [this](Ref* sender, TouchPhase type) { onMenusTouch(sender, type); });
    updateExpBtn(id, false);
  }
}

void OperaUI::onMenusTouch(Ref* sender, TouchPhase type) {
  auto* ball = dynamic_cast<Widget*>(sender);
  if (!ball) return;
  const RefPtr<RootUI> keepAlive(this);
  const auto stopTimer = [this] { timers().unschedule(_isHolding ? "updateAutoExp" : "holdBtnTimer"); };
  const auto release = [this, ball] {
    _isHolding = false;
    _heldBallId = -1;
    ball->runAction(touchEndAction(0));
  };
  if (!GuideManager::getInstance()->isTouchFlag(ball->getName())) return stopTimer();
  if (isUIAni()) return;
  _heldBallId = ball->getTag();
  switch (type) {
    case TouchPhase::Began:
      timers().scheduleOnce("holdBtnTimer", kHoldSeconds, [this](float dt) { holdBtnTimer(dt); });
      return ball->runAction(touchBeginAction(0));
    case TouchPhase::Ended:
      if (!_isHolding) useExpBall(_heldBallId);
      stopTimer();
      return release();
    case TouchPhase::Cancelled:
      stopTimer();
      return release();
    case TouchPhase::Moved:
      return;
  }
}

void OperaUI::holdBtnTimer(float) {
  _isHolding = true;
  timers().schedule("updateAutoExp", kRepeatSeconds, [this](float dt) { updateAutoExp(dt); });
}

void OperaUI::updateAutoExp(float) { useExpBall(_heldBallId); }

void OperaUI::useExpBall(int id) {
  if (id < 0 || id >= EXP_BALL_COUNT || _closing) return;
  UserDefaultDB* db = UserDefaultDB::getInstance();
  SoundManager::getInstance()->playSound(SOUND_EXP_BALL, false);
  UD_Equip& item = record();
  if (EquipRules::atLastLevel(item)) return showTip(TIP_LAST_LEVEL);
  if (!db->enoughMaterial(MATERIAL_EXP_BALL, id, 1)) return showTip(TIP_NO_BALL);
  const int value = EXP_BALL_VALUE[id];
  if (!onAddTempExp(value) || !db->useMaterial(MATERIAL_EXP_BALL, id, 1)) return;

  item.exp = addClamped(item.exp, value);
  while (gainOneLevel(item)) {
  }
  db->saveEquip(_equipType, _equipIndex);
  recordOpera(KIND_EQUIP_LEVEL);
  updateExpBtn(id, true);
  _pendingExp = addClamped(_pendingExp, value);
  _expStep = std::max(_pendingExp / kTransferFrames, 1);
}

// The preview's need to leave a level: 100 per level where the record counts 50.
bool OperaUI::onAddTempExp(int amount) {
  if (amount <= 0) return false;
  const int cap = EquipRules::lastLevel(_preview.order);
  const int userLevel = UserDefaultDB::getInstance()->getUser().level;
  if (_preview.level >= cap && _preview.exp == _preview.need) return false;  // full: no tip
  if (_preview.level > userLevel) {
    showTip(TIP_PLAYER_LEVEL);
    return false;
  }
  const int64_t base = int64_t{_preview.order} * _preview.order * 1000;
  const auto needAt = [base](int level) { return base + 100 * int64_t{level} + 100; };
  int level = _preview.level;
  int64_t exp = int64_t{_preview.exp} + amount;
  int64_t need = _preview.need;
  const auto keep = [&](int shownLevel) {
    _preview = {shownLevel, clampToInt(exp), clampToInt(need), _preview.order};
    return true;
  };
  while (exp >= need && !(level == cap && exp == need)) {
    if (level >= cap) {
      exp = need = needAt(cap);
      level = cap;
      continue;
    }
    exp -= need;
    need = needAt(level + 1);
    if (level >= userLevel) return keep(level + 1);
    level += 1;
  }
  need = needAt(level);
  return keep(level);
}

void OperaUI::onUpdate(float) {
  if (_pendingExp < 1) return;
  const int amount = std::min(_pendingExp, _expStep);
  _pendingExp -= amount;
  onAddExp(amount);
  if (UserDefaultDB::getInstance()->isNeedGuide(TUTORIAL_HANGAR)) onIn();
}

void OperaUI::onAddExp(int amount) {
  GuideManager* guide = GuideManager::getInstance();
  _shown.exp = addClamped(_shown.exp, amount);
  while (gainOneLevel(_shown)) {
    updateEquipInfo(false);
    SoundManager::getInstance()->playSound(SOUND_EXP_ADDED, false);
    if (guide->haveGuide() && guide->clickCallback(TUTORIAL_MAIN_MENU, 3, false)) chainLevelUpGuide();
    Node* levelNode = descendantNamed(_infoPanel, "lvNode");
    UITool::playParticle(levelNode, "particle/expFullParticle.plist", {360, 0}, 1);
    UITool::playAnimation("prefabs/EquipLvNode.csb", "upgradeAni", levelNode, nullptr, false);
  }
  if (EquipRules::atLastLevel(_shown)) {
    // Nothing more can flow in: what the balls brought is all in the record.
    _pendingExp = 0;
    _shown = record();
  }
  updateLv(_shown.level, _shown.exp, _shown.expNeed);
  if (EquipRules::atLastLevel(_shown)) onIn();
  if (getUIcallback() && !guide->haveGuide()) sendToOpener(MSG_DATA_CHANGED, 0);
}

void OperaUI::settleTransfer() {
  if (_pendingExp == 0) return;
  _pendingExp = 0;
  _shown = record();
  updateEquipInfo(false);
}

void OperaUI::updateExpBtn(int id, bool effect) {
  Node* ball = _infoPanel->getChildByTag(id);
  const int count = UserDefaultDB::getInstance()->getMaterial(MATERIAL_EXP_BALL, id).count;
  UITool::adaptMultiLanguageString(childNamed(ball, "num"), std::to_string(count), false);
  if (effect) UITool::playParticle(ball, format("particle/expParticle(%d).plist", id), {80, 80}, 1);
}

void OperaUI::updateLv(int level, int exp, int need) {
  Node* levelNode = descendantNamed(_infoPanel, "lvNode");
  if (!levelNode) return;
  UITool::adaptMultiLanguageString(childNamed(levelNode, "num"), std::to_string(level + 1), false);
  UITool::adaptMultiLanguageString(childNamed(levelNode, "expNum"), format("%d/%d", exp, need), false);
  if (auto* bar = childNamed<ui::LoadingBar>(levelNode, "expBar"))
    bar->setPercent(need == 0 ? 0.f : static_cast<float>(static_cast<int64_t>(exp) * 100 / need));
}

}  // namespace orvo
