/*
 * Moves each light by dimming its old dot and lighting the next one, touching no other dot.
 */
#include "screens/campaign/LevelLine.h"

namespace orvo {

void LevelLine::addNode(engine::ui::Button* dot) {
  dot->setBright(false);
  dotList.push_back(dot);
}

void LevelLine::onRun() {
  const int count = static_cast<int>(dotList.size());
  for (int* runner : {&runnerA, &runnerB}) {
    if (*runner >= count) continue;
    dotList[*runner]->setBright(false);
    // With ten dots, index 9 goes back to 0.
    if (++*runner == count) *runner = 0;
    dotList[*runner]->setBright(true);
  }
}

}  // namespace orvo
