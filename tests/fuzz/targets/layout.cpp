// Layout files: the node tree with its widgets and embedded prefabs (the pack's own resolve), then
// every named timeline played on it while a finger drags across the screen.
#include "engine/app/Director.h"
#include "engine/files/DocumentCache.h"
#include "engine/layout/LayoutLoader.h"
#include "fuzz/support/EngineStage.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace {

constexpr int kMostAnimations = 8;
constexpr int kFramesEach = 40;

void drag(const engine::Vec2& from, const engine::Vec2& to) {
  engine::Director& director = engine::Director::getInstance();
  director.postTouch(engine::TouchPhase::Began, from);
  fuzzsupport::EngineStage::step();
  director.postTouch(engine::TouchPhase::Moved, (from + to) * 0.5f);
  fuzzsupport::EngineStage::step();
  director.postTouch(engine::TouchPhase::Ended, to);
}

}  // namespace

FUZZ_TARGET(input) {
  const fuzzsupport::EngineStage stage;
  const std::string path = fuzzsupport::writeScratch("input.csb", input);
  engine::Node* root = engine::loadLayout(path);
  if (root) stage.scene().addChild(root);

  int played = 0;
  for (const auto& [name, animation] :
       engine::DocumentCache::getInstance().json(path)["timelines"].asValueMap()) {
    if (played == kMostAnimations) break;
    engine::Timeline* timeline = engine::loadTimeline(path);
    if (!timeline || !root) break;
    timeline->play(name, played++ % 2 == 1);
    timeline->setAnimationEndCallback(name, [root] { root->actions().stopByTag(engine::Timeline::kTag); });
    root->runAction(timeline);
    drag({540, 1500}, {500, 300});
    stage.step(kFramesEach);
  }
  if (root) drag({100, 100}, {1000, 1800});
  stage.step(2);
}
