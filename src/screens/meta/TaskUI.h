#pragma once

#include "core/data/records/UD_Task.h"
#include "engine/ui/ListView.h"
#include "framework/RootUI.h"

namespace orvo {

// Today's tasks, one row each: claim a complete one, or go to where it advances.
class TaskUI : public RootUI {
 public:
  static TaskUI* create() { return engine::create<TaskUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/TaskUI.csb"); }
  // Fails on a layout without "ListView".
  bool initWidgets() override;
  void onTEnd(Widget* widget) override;

  // Adds the next row; stops after the last task.
  void addTask(float dt);
  // With create, builds row i; without, refreshes it, or answers null when it is not listed yet.
  Node* createTask(int i, bool create);
  std::string getTaskName(const UD_Task& task) const;
  void getAward(UD_Task& task);
  void gotoUI(const UD_Task& task);

 private:
  // At most eleven, as many as the saved state has.
  static int taskCount();
  void onTaskTouch(Widget& button);
  void onAwardTouch(Widget& icon);

  int _taskRowCount = 0;
  engine::ui::ListView* _taskList = nullptr;
};

}  // namespace orvo
