/*
 * Checks the scene tree: draw order, look-up, transforms, the hooks a node gets on and off stage,
 * ownership, and the switch between scenes. Nodes that log their hooks into a shared string make
 * the order of events comparable as text. In the scene tests this trace is read between frames,
 * next to counters for timers and keys, to show which scene is live at each point of a transition.
 */
#include "engine/scene/ClippingNode.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using NodeTest = testsupport::EngineTest;

// Appends its name and each hook it gets to a shared trace.
struct Traced : Node {
  // The trace is held by reference, so the string must outlive the node.
  Traced(const std::string& name, std::string& sharedTrace) : trace(sharedTrace) { setName(name); }
  void onEnter() override {
    // Writing before calling the base class puts a parent's entry ahead of those of its children.
    trace += getName() + "+ ";
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    trace += getName() + "! ";
    Node::onEnterTransitionDidFinish();
  }
  void onExit() override {
    trace += getName() + "- ";
    Node::onExit();
  }
  std::string& trace;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
  const std::pair<const char*, int> arrivals[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
  for (const auto& [name, z] : arrivals) {
    Node* child = Node::create();
    child->setName(name);
    scene->addChild(child, z);
  }
  // A changed z counts as a new arrival: b joins a and c at 1 but goes behind them in the list.
  scene->getChildByName("b")->setLocalZOrder(1);
  scene->setName("S");
  std::string order;
  scene->walkInDrawOrder([&](Node& node) { order += node.getName(); });
  // The scene itself comes after its children of negative z and before the rest: d, then S, then e
  // at 0, then a, c and b at 1.
  EXPECT_EQ(order, "dSeacb");
}

TEST_F(NodeTest, FindGoesDepthFirstWhereChildLookUpStaysShallow) {
  Node* deep = add({}, add());
  Node* shallow = add();
  deep->setName("x");
  shallow->setName("x");
  // The match one level deeper wins because its branch was added first; a search level by level
  // would find the other.
  EXPECT_EQ(scene->findByName("x"), deep);
  EXPECT_EQ(scene->getChildByName("x"), shallow);
  // A node of that name exists but is of another type, which gives null.
  EXPECT_EQ(childNamed<ClippingNode>(scene, "x"), nullptr);
}

TEST_F(NodeTest, RemovingByTagTakesTheFirstChildOfThatTagOnly) {
  Node* first = add();
  Node* second = add();
  first->setTag(7);
  second->setTag(7);
  scene->removeChildByTag(7);
  scene->removeChildByTag(8);
  EXPECT_EQ(scene->getChildByTag(7), second);
}

TEST_F(NodeTest, TransformsComposeAndInvert) {
  Node* parent = add({100, 200, 40, 20});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setScale(2);
  parent->setRotation(90);
  Node* child = add({30, 10, 0, 0}, parent);  // 10 right of the middle, which clockwise is downward
  // The parent's middle is (20, 10) in its own units and lies at (100, 200). The child is 10 right
  // of it, scaled to 20 and turned downward: (100, 180).
  EXPECT_AT(child->getWorldPosition(), 100, 180);
  EXPECT_AT(parent->convertToNodeSpace({100, 180}), 30, 10);
  // The 40 x 20 box is 80 x 40 when scaled and 40 x 80 when turned, so its corner is (100 - 20,
  // 200 - 40).
  EXPECT_AT(parent->getBoundingBox().origin, 80, 160);
}

TEST_F(NodeTest, ASubtreeAddedOnStageGetsEachHookOnce) {
  std::string trace;
  Node* parent = make<Traced>("p", trace);
  parent->addChild(make<Traced>("c", trace));
  EXPECT_EQ(trace, "");
  scene->addChild(parent);
  parent->removeFromParent();
  EXPECT_EQ(trace, "p+ c+ p! c! p- c- ");
}

TEST_F(NodeTest, AChildThatOutlivesItsParentCanBeAddedAgain) {
  Node* parent = add();
  const RefPtr<Node> child = add({}, parent);
  scene->addChild(child.get());
  EXPECT_TRUE(tookError("already has a parent"));
  parent->removeFromParent();
  step();
  ASSERT_EQ(child->getParent(), nullptr);
  // The one reference left is the RefPtr above; the old parent no longer holds the child.
  EXPECT_EQ(child->getReferenceCount(), 1u);
  scene->addChild(child.get());
  EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, AFadeTakesSixtyFramesWithInputDroppedAndTheOldScenePaused) {
  std::string trace;
  int oldTicks = 0, newTicks = 0, keys = 0;
  scene->addChild(make<Traced>("old", trace));
  add()->timers().schedule("", 0, [&](float) { ++oldTicks; });
  Scene* next = Scene::create();
  next->addChild(make<Traced>("new", trace));
  next->timers().schedule("", 0, [&](float) { ++newTicks; });
  next->listeners().keyPressed = [&](int) { ++keys; };
  // Drops what the old scene logged on entering, so that the trace starts with the switch.
  trace.clear();

  director().replaceScene(next, Transition::Fade);
  step();
  for (int frame = 1; frame <= 60; ++frame) {
    // Checked before each step, so the new scene has entered but the old one has not left until
    // the 60th step of this loop.
    ASSERT_EQ(trace, "new+ ") << frame;
    director().postKey(kKeyBack);
    step();
  }
  EXPECT_EQ(trace, "new+ old- new! ");
  EXPECT_EQ(keys, 0);
  // The old scene ticks once, in the step that starts the fade, and is then paused, while the new
  // one ticks in each of the 60 frames that follow.
  EXPECT_EQ(oldTicks, 1);
  EXPECT_EQ(newTicks, 60);
  director().postKey(kKeyBack);
  step();
  EXPECT_EQ(keys, 1);
  // The new scene's nodes refer to the trace and counters of this function, so the scenes are let
  // go while those still exist.
  director().releaseScenes();
}

TEST_F(NodeTest, ASwitchAskedForMidTransitionFinishesTheCurrentOneFirst) {
  std::string trace;
  for (const char* name : {"a", "b"}) {
    Scene* next = Scene::create();
    next->addChild(make<Traced>(name, trace));
    director().replaceScene(next, Transition::CrossFade);
    step(10);
  }
  step(60);
  // "a!" stands before "b+": the first transition, only 10 frames old, is completed before the
  // second scene enters.
  EXPECT_EQ(trace, "a+ a! b+ a- b! ");
  director().releaseScenes();
}

}  // namespace
