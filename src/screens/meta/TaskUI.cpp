/*
 * Fills a list with the saved tasks, one row per timer tick, and stops once taskCount() rows have
 * been tried. A row's index is also its button's tag and its task's index in the saved state, so a
 * touch finds its task through it. createTask both builds a row and redraws it after a claim. A
 * touch on a row's button either claims, which marks, saves, redraws and then pays, or closes the
 * screen and asks the opener for the place where the task advances.
 */
#include "screens/meta/TaskUI.h"

#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/UITool.h"
#include "framework/dialogs/DialogUI.h"
#include "screens/meta/AwardRows.h"

namespace orvo {

using namespace engine;

namespace {

constexpr float kRowInterval = 0.05f;
constexpr int kMostTasks = 11;

UserDefaultDB& db() { return *UserDefaultDB::getInstance(); }

}  // namespace

bool TaskUI::initWidgets() {
  if (!RootUI::initWidgets()) return false;
  _taskList = childNamed<ui::ListView>(getCenterPanel(), "ListView");
  if (!_taskList) {
    logAssetError(getUIName(), "the centre panel lacks \"ListView\"");
    return false;
  }
  // Started only after the list is found, because addTask uses _taskList without a check.
  timers().schedule("addTask", kRowInterval, [this](float dt) { addTask(dt); });
  return true;
}

void TaskUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ExitBtn") return;
  updateUIData(MSG_DATA_CHANGED, 0);
  onIn();
}

int TaskUI::taskCount() { return std::min(kMostTasks, static_cast<int>(db().getTasks().size())); }

void TaskUI::addTask(float) {
  // Tested before a row is built, so an empty task list stops the timer at the first tick.
  if (_taskRowCount >= taskCount()) return timers().unschedule("addTask");
  if (Node* row = createTask(_taskRowCount, true)) _taskList->pushBackItem(row);
  // Counts a row that could not be built too; otherwise the timer would try the same task forever.
  ++_taskRowCount;
}

Node* TaskUI::createTask(int i, bool create) {
  Node* row = create ? AwardRows::createRow("prefabs/TaskNode.csb", i) : _taskList->getChildByTag(i);
  Node* panel = childNamed(AwardRows::rowNode(row), "Panel");
  // A new row without "Panel" is still listed and keeps its place; a refresh has nothing to update
  // and answers null.
  if (!panel) return create ? row : nullptr;
  const UD_Task& task = db().getTask(i);
  if (auto* name = childNamed<ui::TextBase>(panel, "name")) name->setString(getTaskName(task));

  auto* button = childNamed<Widget>(panel, "btn");
  // Awards, listener and background are set once; a refresh renews only name, progress and button.
  if (create) {
    AwardRows::showRowAwards(*this, panel, i, task.awards, [this](Widget& w) { onAwardTouch(w); });
    if (button) {
      button->setTag(i);
      addTouchListener(button, AwardRows::rowHandler(*this, [this](Widget& w) { onTaskTouch(w); }));
    }
    if (i % 2 == 0) UITool::loadImageView(panel, "taskUI(5).png", false, PictureSource::Frame);
  }

  const Node* progressPanel = childNamed(panel, "progressbarPanel");
  auto* info = childNamed<ui::TextBase>(progressPanel, "info");
  // A finished task gets a full bar whatever its numbers say, while the label still shows them as
  // saved.
  const bool done = task.state == TASK_CLAIMABLE || task.state == TASK_CLAIMED;
  const int percent = done ? 100 : AwardRows::percent(task.progress, task.target);
  if (auto* bar = childNamed<ui::LoadingBar>(progressPanel, "bar"))
    bar->setPercent(static_cast<float>(percent));
  if (info) info->setString(format("%d/%d", task.progress, task.target));
  AwardRows::showClaimButton(button, info, task.state);
  return row;
}

std::string TaskUI::getTaskName(const UD_Task& task) const {
  if (task.kind == KIND_DAILY_LOGIN || task.kind == KIND_ALL_TASKS)
    return GameData::getInstance()->getSubAchievementNameVector(task.kind);
  // The target counts planets from 1 and the names from 0, so target 1 reads name 0.
  if (task.kind == KIND_CAMPAIGN_LEVEL || task.kind == KIND_ELITE_LEVEL)
    return AwardRows::goalText(task.kind, GameData::getInstance()->getPlanetName(task.target - 1));
  return AwardRows::goalText(task.kind, std::to_string(task.target));
}

void TaskUI::onTaskTouch(Widget& button) {
  const int i = button.getTag();
  UD_Task& task = db().getTask(i);
  if (task.state == TASK_CLAIMED) return;
  if (task.state != TASK_CLAIMABLE) return gotoUI(task);
  // Marked and saved before the award is paid, so another touch on the button ends at the check
  // above.
  task.state = TASK_CLAIMED;
  db().saveTask(i);
  createTask(i, false);
  getAward(task);
}

void TaskUI::getAward(UD_Task& task) {
  db().bonusMaterial(task.awards, BONUS_TASK);
  updateUIData(MSG_CLOSED, 0);
  // A tutorial that is about to start would be covered by the dialog.
  const bool tutorialWaits = db().isNeedGuide(TUTORIAL_WISH) || db().isNeedGuide(TUTORIAL_SUPPLY) ||
                             db().isNeedGuide(TUTORIAL_ENDLESS);
  if (!tutorialWaits) {
    if (DialogUI* dialog = DialogUI::create()) {
      dialog->initDialogInfo(task);
      pushUI(dialog, forwarder());
    }
  }
  db().saveTask(UserDefaultDB::ALL);
}

void TaskUI::gotoUI(const UD_Task& task) {
  onIn();
  updateUIData(MSG_GO_TO, AwardRows::goToScreen(task.kind));
}

void TaskUI::onAwardTouch(Widget& icon) {
  const int i = AwardRows::rowOf(icon), k = AwardRows::awardOf(icon);
  if (i >= taskCount()) return;
  const std::vector<UD_Material>& awards = db().getTask(i).awards;
  if (k < static_cast<int>(awards.size())) AwardRows::showMaterialInfo(*this, awards[k]);
}

}  // namespace orvo
