/*
 * Times whole Director frames over scenes of bare nodes that carry only actions. Both benchmarks
 * start from a scene that has already run one frame and call shutdown after the loop, so neither
 * the first frame nor the teardown is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/Shutdown.h"

namespace {

using namespace engine;

Scene* startScene() {
  Director::getInstance().setView(View({1080, 1920}));
  Scene* scene = Scene::create();
  Director::getInstance().runWithScene(scene);
  Director::getInstance().runFrame();
  return scene;
}

// A frame with that many nodes, each moving and spinning.
void FrameOfMovingNodes(benchmark::State& state) {
  Scene* scene = startScene();
  for (int i = 0; i < state.range(0); ++i) {
    Node* node = Node::create();
    scene->addChild(node, i % 5);
    // The curve ends at {0, 0} relative to its start, so a repeat closes the loop and the node
    // does not drift away.
    node->runAction(act::repeatForever(act::bezierBy(2, {100, 0}, {0, 100}, {0, 0})));
    node->runAction(act::repeatForever(act::rotateBy(1, 360)));
  }
  for (auto _ : state) Director::getInstance().runFrame();
  shutdown();
}
BENCHMARK(FrameOfMovingNodes)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A frame of a bullet storm: 20 nodes come and 20 go, with 1200 alive.
void FrameOfComingAndGoing(benchmark::State& state) {
  Scene* scene = startScene();
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      Node* node = Node::create();
      scene->addChild(node, i % 3);
      // The removal is the last step of the sequence, so a node leaves in the frame its one-second
      // flight ends.
      node->runAction(act::sequence({act::moveBy(1, {0, 1920}), act::removeSelf()}));
    }
    Director::getInstance().runFrame();
  }
  shutdown();
}
BENCHMARK(FrameOfComingAndGoing)->Unit(benchmark::kMicrosecond);

}  // namespace
