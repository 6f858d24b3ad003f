#include "battle/GameBackgroud.h"

namespace orvo {

namespace {

constexpr float kNormalSpeed = 1000;

}  // namespace

// The maps and decorations are built with the background; until then it keeps its scroll
// speed only and shows nothing.
bool GameBackgroud::init() {
  setV(kNormalSpeed);
  return Layer::init();
}
void GameBackgroud::pause() { Layer::pause(); }
void GameBackgroud::resume() { Layer::resume(); }
void GameBackgroud::onUpdate(float) {}
void GameBackgroud::initBG(int) {}

}  // namespace orvo
