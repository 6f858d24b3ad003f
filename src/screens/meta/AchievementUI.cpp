/*
 * Lists the main achievements, opens one row at a time to a panel of its sub-achievements, and
 * pays the awards of both. A timer adds the rows; _openMainIndex and _subPanel hold what is open,
 * and _subPanelPending blocks the buttons while a panel is on its way. A claim goes through
 * claimSub, which updates and saves the records, before the rows are redrawn and the award is
 * paid. Main awards follow in payMainAwards, once the screen has opened and again with each report
 * that reaches updateUIData.
 */
#include "screens/meta/AchievementUI.h"

#include "core/data/GameData.h"
#include "core/data/GameManager.h"
#include "core/data/UserDefaultDB.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "framework/dialogs/DialogUI.h"
#include "screens/meta/AwardRows.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kRowInterval = 0.05f;
constexpr float kPanelDelay = 0.1f;
constexpr float kScrollSeconds = 0.3f;
constexpr float kSubRowHeight = 200;
constexpr float kSubPanelWidth = 1000;
constexpr const char* kRedTip = "prefabs/RedTipNode.csb";

UserDefaultDB& db() { return *UserDefaultDB::getInstance(); }

void setText(Node* node, const std::string& text) {
  if (auto* widget = dynamic_cast<ui::TextBase*>(node)) widget->setString(text);
}

}  // namespace

bool AchievementUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  _mainList = childNamed<ui::ListView>(getCenterPanel(), "ListView");
  _getAllButton = childNamed<ui::Button>(getCenterPanel(), "GetAllBtn");
  // onUpdate and the row methods use both pointers unchecked, so the screen does not build without
  // them.
  if (!_mainList || !_getAllButton) {
    logAssetError(getUIName(), "the centre panel lacks \"ListView\" or \"GetAllBtn\"");
    return false;
  }
  // One row per tick spreads the loading of the row prefabs instead of doing it all at once.
  timers().schedule("updateAchievement", kRowInterval, [this](float dt) { updateAchievement(dt); });
  return true;
}

void AchievementUI::onOutCallback() {
  RootUI::onOutCallback();
  // A main achievement can be left complete and unpaid when the game ended while its
  // sub-achievement's dialog was showing.
  payMainAwards();
}

void AchievementUI::onExit() {
  RootUI::onExit();
  GameManager::getInstance()->clearDrops();
}

void AchievementUI::onUpdate(float) { _getAllButton->setVisible(db().haveNewAchievement()); }

void AchievementUI::onTEnd(Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ExitBtn") {
    onIn();
    RootUI::updateUIData(MSG_CLOSED, 0);
  }
  if (name == "GetAllBtn") getAllAwards();
}

void AchievementUI::updateUIData(int message, int argument) {
  RootUI::updateUIData(message, argument);
  // The award dialog of a claim reports back here, so a main achievement completed by that claim
  // is paid after it, in a dialog of its own.
  payMainAwards();
}

void AchievementUI::updateAchievement(float) {
  // _mainRowCount is both the next row to build and the number of rows that may be opened so far.
  if (_mainRowCount >= MAIN_ACHIEVEMENT_COUNT) return timers().unschedule("updateAchievement");
  if (Node* row = createMainAchievement(_mainRowCount, true)) _mainList->pushBackItem(row);
  ++_mainRowCount;
}

// The game data and the saved records may differ in length. The shorter one counts, so that an
// index is valid in both: 8 awards and 6 records give 6.
int AchievementUI::subAchievementCount(int i) const {
  const auto awards = GameData::getInstance()->getSubAchievementAwardInfo(i).size();
  return static_cast<int>(std::min(awards, db().getSubAchievementVector(i).size()));
}

// With `create` it builds the row and its listeners; without, it finds the row by its tag and
// refreshes name, progress, stamp and tip. For a row the timer has not added yet, a refresh
// changes nothing and answers null.
Node* AchievementUI::createMainAchievement(int i, bool create) {
  Node* row = create ? AwardRows::createRow("prefabs/AchievementNode.csb", i) : _mainList->getChildByTag(i);
  Node* panel = childNamed(AwardRows::rowNode(row), "Panel");
  if (!panel) return create ? row : nullptr;
  const UD_Task& main = db().getMainAchievement(i);
  setText(childNamed(panel, "name"), GameData::getInstance()->getMainAchievementName(i));
  Node* stamp = childNamed(panel, "get");
  UITool::unifySizeEnabled(stamp, "");
  setText(childNamed(panel, "Point"), format("%d/%d", main.progress, main.target));

  auto* button = childNamed<Widget>(panel, "btn");
  if (create) {
    AwardRows::showRowAwards(*this, panel, i, main.awards, [this](Widget& w) { onMainAwardTouch(w); });
    if (button) {
      button->setTouchEnabled(true);
      button->setTag(i);
      addTouchListener(button, AwardRows::rowHandler(
                                   *this, [this](Widget& w) { onMainAchievementTouch(w); },
                                   [this](const Widget&) { return _subPanelPending; }));
    }
  }
  if (stamp) stamp->setVisible(main.state == TASK_CLAIMED);
  updateTipOnBtn(button, main.state == TASK_CLAIMABLE);
  return row;
}

Node* AchievementUI::createSubAchievementPanel(int i) {
  const int n = subAchievementCount(i);
  ui::Panel* panel = ui::Panel::create();
  panel->setContentSize({kSubPanelWidth, kSubRowHeight * static_cast<float>(n)});
  for (int j = 0; j < n; ++j) {
    Node* node = createSubAchievement(i, j, 1, true);
    if (!node) continue;
    // Rows run downwards while y counts from the bottom: of three rows, the first lies at 500, the
    // second at 300 and the third at 100.
    const float y = kSubRowHeight * static_cast<float>(n - j) - kSubRowHeight / 2;
    // Each row starts to the right of the panel at x 2000 and slides to 500. A lower row takes
    // 0.05 seconds longer, so they arrive one after another.
    node->setPosition({2 * kSubPanelWidth, y});
    node->runAction(act::moveTo(0.05f * static_cast<float>(j + 1), {kSubPanelWidth / 2, y}));
    panel->addChild(node);
  }
  return panel;
}

// `points` is written only on creation, which is why refreshes can pass 0.
Node* AchievementUI::createSubAchievement(int i, int j, int points, bool create) {
  Node* node = nullptr;
  if (create) {
    node = UITool::loadCsb("prefabs/AchievementSubNode.csb");
    if (!node) return nullptr;
    UITool::forEachWidget(node, [](Widget*) {});  // the name markers
    node->setTag(j);
  } else {
    // With no panel open there is no row to refresh, and the method answers null.
    node = _subPanel ? _subPanel->getChildByTag(j) : nullptr;
  }
  Node* panel = childNamed(node, "Panel");
  if (!panel) return node;
  const UD_Task& sub = db().getSubAchievement(i, j);
  auto* button = childNamed<Widget>(panel, "btn");
  if (create) {
    if (button) {
      button->setTouchEnabled(true);
      button->setTag(j);
      addTouchListener(button, AwardRows::rowHandler(
                                   *this, [this](Widget& w) { onSubAchievementTouch(w); },
                                   [this](const Widget&) { return _subPanelPending; }));
    }
    setText(childNamed(panel, "Point"), std::to_string(points));
    if (!sub.awards.empty()) {
      if (Widget* icon = AwardRows::showAward(descendantNamed(panel, "award"), sub.awards.front())) {
        icon->setTag(j);
        icon->setTouchEnabled(true);
        addTouchListener(icon, AwardRows::rowHandler(*this, [this](Widget& w) { onSubAwardTouch(w); }));
      }
    }
    setText(childNamed(panel, "name"), getSubAchievementName(sub));
  }

  // The first of every group counts as one step, whatever its record counts.
  const Node* progressPanel = childNamed(panel, "progressbarPanel");
  Node* info = childNamed(progressPanel, "info");
  int percent = AwardRows::percent(sub.progress, sub.target);
  std::string progressText = format("%d/%d", sub.progress, sub.target);
  if (j == 0) {
    const bool done = sub.state == TASK_CLAIMABLE || sub.state == TASK_CLAIMED;
    // A first record of 30/50 that is not complete shows "0/1" and an empty bar, not 60 percent.
    percent = done ? 100 : 0;
    progressText = done ? "1/1" : "0/1";
  }
  setText(info, progressText);
  if (auto* bar = childNamed<ui::LoadingBar>(progressPanel, "bar"))
    bar->setPercent(static_cast<float>(percent));
  AwardRows::showClaimButton(button, info, sub.state);
  return node;
}

std::string AchievementUI::getSubAchievementName(const UD_Task& sub) const {
  // For the two level kinds the goal names a planet, found by the task's id; the other kinds name
  // the target number.
  if (sub.kind == KIND_CAMPAIGN_LEVEL || sub.kind == KIND_ELITE_LEVEL)
    return AwardRows::goalText(sub.kind, GameData::getInstance()->getPlanetName(sub.id));
  return AwardRows::goalText(sub.kind, std::to_string(sub.target));
}

void AchievementUI::onMainAchievementTouch(Widget& button) { showMainAchievement(button.getTag()); }

// A touch on the open row closes it. A touch on another row closes the open one first and then
// opens the new one, whose panel follows after a short delay.
void AchievementUI::showMainAchievement(int i) {
  if (i < 0 || i >= _mainRowCount) return;
  if (_openMainIndex == i) {
    // The panel is the list item right after its row: with row 2 open it is item 3.
    _mainList->removeItem(i + 1);
    updateMainBtn(i, true);
    _mainList->jumpToItem(i);
    _subPanel = nullptr;
    _openMainIndex = -1;
    return;
  }
  if (_openMainIndex != -1) {
    // The old panel has to go before the new one is inserted, or the rows behind it would be one
    // place off.
    closeMainAchievement(_openMainIndex);
    _subPanel = nullptr;
  }
  _openMainIndex = i;
  updateMainBtn(i, false);
  // Until the timer fires, the open row has no panel behind it yet. A second touch would then
  // remove the next main row in its place, so the buttons refuse touches meanwhile.
  _subPanelPending = true;
  _mainList->scrollToItem(i, kScrollSeconds);
  timers().scheduleOnce("showSubAchievement", kPanelDelay, [this](float) { showSubAchievement(); });
}

void AchievementUI::showSubAchievement() {
  _subPanelPending = false;
  _subPanel = createSubAchievementPanel(_openMainIndex);
  _mainList->insertItem(_subPanel, _openMainIndex + 1);
  _mainList->jumpToItem(_openMainIndex);
}

void AchievementUI::closeMainAchievement(int i) {
  _mainList->removeItem(i + 1);
  updateMainBtn(i, true);
}

void AchievementUI::updateMainBtn(int i, bool bright) {
  // Looked up by tag, since an open panel shifts the list positions of the rows below it.
  if (auto* button =
          childNamed<Widget>(childNamed(AwardRows::rowNode(_mainList->getChildByTag(i)), "Panel"), "btn"))
    button->setBright(bright);
}

void AchievementUI::updateTipOnBtn(Node* node, bool show) {
  if (!node) return;
  Node* tip = node->getChildByName("tip");
  if (!show) {
    if (tip) tip->removeFromParent();
    return;
  }
  // Repeated refreshes find the tip by its name and leave it, so tips do not pile up on one
  // button.
  if (tip || !(tip = UITool::loadCsb(kRedTip))) return;
  tip->setName("tip");
  tip->setScale(0.8f);
  tip->setPosition({125, 75});
  node->addChild(tip);
  onRunUIAni(kRedTip, "tipAni", true, nullptr, tip);
}

// Callers check for TASK_CLAIMABLE first, because each call adds a step to the main achievement.
// The progress has to be raised before updateMainAchievement works on the record.
void AchievementUI::claimSub(int i, int j) {
  db().getSubAchievement(i, j).state = TASK_CLAIMED;
  UD_Task& main = db().getMainAchievement(i);
  main.progress = addClamped(main.progress, 1);
  db().saveSubAchievement(i, j);
  db().updateMainAchievement(i);
}

void AchievementUI::onSubAchievementTouch(Widget& button) {
  if (_openMainIndex == -1) return;
  const int i = _openMainIndex, j = button.getTag();
  UD_Task& sub = db().getSubAchievement(i, j);
  if (sub.state == TASK_CLAIMED) return;
  // An unfinished task leads to the screen that belongs to its kind instead of paying.
  if (sub.state != TASK_CLAIMABLE) return gotoUI(sub);
  // The claim is saved before the award is paid, so another touch finds TASK_CLAIMED and pays
  // nothing.
  claimSub(i, j);
  createSubAchievement(i, j, 0, false);
  createMainAchievement(i, false);
  getAward(sub);
}

void AchievementUI::getAward(UD_Task& task) {
  db().bonusMaterial(task.awards, BONUS_ACHIEVEMENT);
  showAwards(task.awards);
}

void AchievementUI::showAwards(const std::vector<UD_Material>& awards) {
  DialogUI* dialog = DialogUI::create();
  if (!dialog) return;
  dialog->initDialogInfo(awards);
  pushUI(dialog, forwarder());
}

void AchievementUI::getAllAwards() {
  std::vector<UD_Material> merged;
  for (int i = 0; i < MAIN_ACHIEVEMENT_COUNT; ++i) {
    if (db().getMainAchievement(i).state == TASK_CLAIMED) continue;
    for (int j = 0; j < subAchievementCount(i); ++j) {
      const UD_Task& sub = db().getSubAchievement(i, j);
      if (sub.state != TASK_CLAIMABLE) continue;
      claimSub(i, j);
      // Only the open group has sub rows on display. The main rows of the other groups are redrawn
      // by payMainAwards when the dialog reports back.
      if (i == _openMainIndex) {
        createSubAchievement(i, j, 0, false);
        createMainAchievement(i, false);
      }
      for (const UD_Material& award : sub.awards) {
        // The awards are paid one by one; the merged list serves only the dialog.
        mergeMaterial(merged, award);
        db().bonusMaterial(award, BONUS_ACHIEVEMENT);
      }
    }
  }
  if (!merged.empty()) showAwards(merged);
}

void AchievementUI::payMainAwards() {
  std::vector<UD_Material> merged;
  for (int i = 0; i < MAIN_ACHIEVEMENT_COUNT; ++i) {
    UD_Task& main = db().getMainAchievement(i);
    if (main.state == TASK_ALL_DONE) {
      // The state is changed and saved before paying, so that the next report does not pay the
      // same awards again.
      main.state = TASK_CLAIMED;
      db().saveMainAchievement(i);
      for (const UD_Material& award : main.awards) {
        mergeMaterial(merged, award);
        db().bonusMaterial(award, BONUS_ACHIEVEMENT);
      }
    }
    // Redrawn whether paid or not, because getAllAwards may have advanced groups that were not
    // open.
    createMainAchievement(i, false);
  }
  // This dialog reports back to updateUIData as well, but the achievements paid here are claimed
  // by then, so it does not open again for them.
  if (!merged.empty()) showAwards(merged);
}

void AchievementUI::gotoUI(const UD_Task& task) {
  onIn();
  RootUI::updateUIData(MSG_GO_TO, AwardRows::goToScreen(task.kind));
}

void AchievementUI::onMainAwardTouch(Widget& icon) {
  const int i = AwardRows::rowOf(icon), k = AwardRows::awardOf(icon);
  const std::vector<UD_Material>& awards = db().getMainAchievement(i).awards;
  if (k < static_cast<int>(awards.size())) AwardRows::showMaterialInfo(*this, awards[k]);
}

void AchievementUI::onSubAwardTouch(Widget& icon) {
  // The icon's tag gives only the place within a group, so without an open group there is no award
  // to look up.
  if (_openMainIndex == -1) return;
  const std::vector<UD_Material>& awards = db().getSubAchievement(_openMainIndex, icon.getTag()).awards;
  if (!awards.empty()) AwardRows::showMaterialInfo(*this, awards.front());
}

}  // namespace orvo
