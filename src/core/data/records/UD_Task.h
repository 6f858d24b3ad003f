#pragma once

#include <vector>

#include "core/data/records/UD_Material.h"

namespace orvo {

// A daily task, an achievement or an achievement record.
struct UD_Task {
  int id = 0;
  int kind = 0;  // ACHIEVEMENT_KIND
  int state = TASK_IN_PROGRESS;
  int progress = 0;
  int target = 0;
  // Not saved: rebuilt from the award tables at every load.
  std::vector<UD_Material> awards{};

  template <typename Self>
  static auto fields(Self& task) {
    return RecordText::fieldList(task.id, task.kind, task.state, task.progress, task.target);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this)); }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
