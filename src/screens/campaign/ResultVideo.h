#pragma once

#include "framework/RootUI.h"

namespace engine::ui {
class TextBase;
}

namespace orvo {

// The rewarded video of a result screen, which raises the battle's gold to three times its score.
class ResultVideo {
 public:
  // Finds "VideoBtn" below the panel and loops the hint of its "VideoNode". The button shows only
  // while a video is ready and the campaign is open beyond its first levels. Null when the panel
  // has none.
  static engine::Node* show(RootUI& screen, engine::Node* panel);
  // A watched video: the gold text shows three times the battle's score, and twice the score is
  // paid from that BONUS_SOURCE.
  static void tripleGold(engine::ui::TextBase* goldText, int source);
};

}  // namespace orvo
