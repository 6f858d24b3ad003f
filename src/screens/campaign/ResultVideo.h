#pragma once

#include <functional>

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
  // Asks for the video of that VIDEO_PLACEMENT. Watched, it pays twice the battle's score from
  // that BONUS_SOURCE, also when the screen has gone by then; `onScreen` is told the result only
  // while the screen is on the stage.
  static void play(RootUI& screen, const char* placement, int source,
                   std::function<void(int result)> onScreen);
  // The gold text shows three times the battle's score.
  static void showTripledGold(engine::ui::TextBase* goldText);
};

}  // namespace orvo
