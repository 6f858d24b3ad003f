/*
 * Runs actions on nodes and reads the nodes' values partway and at the end. Time advances by
 * step() at 60 frames a second, so 30 frames are half of a one-second action. An action belongs to
 * the node it runs on: it waits until that node is on the stage, and it ends when it is finished,
 * stopped by its tag or its node is removed.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using ActionsTest = testsupport::EngineTest;

TEST_F(ActionsTest, MotionsPassThroughTheirMidpointsAndEndExactly) {
  struct Case {
    Action* action;
    Vec2 halfway, end;
  };
  // All start at (10, 10). The jump is at its full height of 50 halfway, so y is 60. The Bezier
  // curve weighs each middle point by 3/8, giving 80 * 6/8 = 60 above the start. The spline with
  // tension 0 swings out to 90, with tension 1 it runs straight at 80. The repeated move is
  // shorter than a frame, so time left over has to pass into the next round. The spawn lasts as
  // long as its longer part.
  const Case cases[] = {
      {act::moveBy(1, {100, 0}), {60, 10}, {110, 10}},
      {act::moveTo(1, {110, 210}), {60, 110}, {110, 210}},
      {act::jumpBy(1, {100, 0}, 50, 1), {60, 60}, {110, 10}},
      {act::bezierBy(1, {0, 80}, {100, 80}, {100, 0}), {60, 70}, {110, 10}},
      {act::splineBy(1, {{0, 0}, {0, 80}, {100, 80}, {100, 0}}, 0), {60, 100}, {110, 10}},
      {act::splineBy(1, {{0, 0}, {0, 80}, {100, 80}, {100, 0}}, 1), {60, 90}, {110, 10}},
      {act::moveBy(1, {100, 0})->eased(Ease::SineIn), {39.29f, 10}, {110, 10}},
      {act::moveBy(1, {100, 0})->eased(Ease::SineOut), {80.71f, 10}, {110, 10}},
      {act::moveBy(1, {100, 0})->eased(Ease::BackOut), {118.77f, 10}, {110, 10}},
      {act::repeat(act::moveBy(0.01f, {1, 0}), 100), {60, 10}, {110, 10}},
      {act::speed(act::moveBy(2, {100, 0}), 2), {60, 10}, {110, 10}},
      {act::spawn({act::moveBy(0.5f, {100, 0}), act::moveBy(1, {0, 100})}), {110, 60}, {110, 110}},
  };
  for (const Case& c : cases) add({10, 10, 0, 0})->runAction(c.action);
  const auto& nodes = scene->getChildren();
  step(30);
  // Nodes were added in the order of the cases, so one index serves both lists.
  for (size_t i = 0; i < nodes.size(); ++i)
    EXPECT_AT(nodes[i]->getPosition(), cases[i].halfway.x, cases[i].halfway.y) << i;
  step(30);
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_AT(nodes[i]->getPosition(), cases[i].end.x, cases[i].end.y) << i;
    EXPECT_EQ(nodes[i]->actions().count(), 0u) << i;
  }
}

TEST_F(ActionsTest, RelativeMovesStackWithEachOtherAndWithSetPosition) {
  Node* node = add();
  node->runAction(act::moveBy(1, {60, 0}));
  step(30);
  node->runAction(act::moveBy(0.5f, {0, 40}));
  // By now x has moved 30. The move adds its remaining 30 to the new 1000 instead of going back to
  // its own path, hence 1030.
  node->setPositionX(1000);
  step(30);
  EXPECT_AT(node->getPosition(), 1030, 40);
}

TEST_F(ActionsTest, LooksChangeFromTheirValuesAtTheStart) {
  auto* sprite = add<Sprite>();
  auto* texture = make<Texture>(Image(8, 8, {}));
  sprite->setRotation(350);
  sprite->setScale(2);
  // Halfway, scale x is between 2 and 6, scale y between 2 and 1, and red between 255 and 55. The
  // animation shows each picture for 0.3 s, so at 0.5 s it is on the second.
  sprite->runAction(act::spawn(
      {act::rotateTo(1, 10), act::scaleBy(1, 3, 0.5f), act::fadeOut(1), act::tintTo(1, {55, 255, 255}),
       act::animate({{texture, {0, 0, 1, 1}}, {texture, {0, 0, 2, 2}}, {texture, {0, 0, 3, 3}}}, 0.3f)}));
  step(30);
  EXPECT_NEAR(sprite->getRotation(), 360, 0.01);  // the short way round
  EXPECT_AT(Vec2(sprite->getScaleX(), sprite->getScaleY()), 4, 1.5f);
  EXPECT_NEAR(sprite->getOpacity(), 127.5, 0.5);
  EXPECT_EQ(sprite->getColor().r, 155);
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
}

TEST_F(ActionsTest, AnEndCallbackMayRemoveAndFreeItsOwnNode) {
  Node* node = add();
  step();  // the scene now holds the only reference
  std::string trace;
  // The sequence goes on to its next call although the node is gone, but the move after it must
  // not touch the freed node. The other sequence, due at the same time, is dropped with the node.
  node->runAction(act::sequence({act::delay(0.2f), act::call([node] { node->removeFromParent(); }),
                                 act::call([&] { trace += "after"; }), act::moveBy(1, {1, 1})}));
  node->runAction(act::sequence({act::delay(0.2f), act::call([&] { trace += " stopped with the node"; })}));
  // The delay of 0.2 s is 12 frames, so 11 are just short of it.
  step(11);
  EXPECT_EQ(trace, "");
  step(10);
  EXPECT_EQ(trace, "after");
  EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ActionsTest, ActionsWaitForTheStageAndStopByTag) {
  // This reference keeps the node alive after it removes itself, so its parent can still be asked
  // for.
  const RefPtr<Node> node = Node::create();
  int calls = 0;
  Action* forever = act::repeatForever(act::call([&] { ++calls; }));
  forever->setTag(7);
  node->runAction(forever);
  node->runAction(act::sequence({act::delay(0.1f), act::removeSelf()}));
  // Ten frames would outlast the 0.1 s delay, yet off the stage they count for nothing. The node
  // leaves only after the six frames that follow.
  step(10);
  scene->addChild(node.get());
  step(3);
  EXPECT_EQ(calls, 3);  // once per frame, not without end
  node->actions().stopByTag(7);
  step(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->getParent(), nullptr);
}

}  // namespace
