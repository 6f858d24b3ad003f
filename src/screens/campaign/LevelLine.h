#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace orvo {

// The dotted path to one level of the level list: dimmed dots with two lit ones that run
// along it towards the level.
struct LevelLine {
  // The level the path leads to.
  int levelIndex = 0;
  // Not owned: the scroll view holds the dots, and the list drops its paths when it drops them.
  std::vector<engine::ui::Button*> dotList;
  int runnerA = 0;
  int runnerB = 3;

  // Appends the dot, dimmed.
  void addNode(engine::ui::Button* dot);
  // Moves both lights one dot on, from the end back to the start. A light that starts beyond
  // the last dot never moves.
  void onRun();
};

}  // namespace orvo
