/*
 * Checks how script texts and point lists become actions that move a node. GameFactory splits a
 * script into a wait, a path number, a duration, an easing, a repeat count and an optional sixth
 * value, and builds one action that ends in the caller's callback. With path -1 the node flies
 * straight along its heading; otherwise it follows a stored path, which the sixth value scales.
 * The flight tests run the action on a node, advance it with step at 60 frames to the second, then
 * compare the position and the number of end calls.
 */
#include <algorithm>

#include "battle/GameFactory.h"
#include "core/data/path_info.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "support/BattleTest.h"

namespace {

using namespace orvo;
using namespace engine;
using MotionScriptTest = testsupport::BattleTest;
using Fields = std::vector<std::string>;

GameFactory& factory() { return *GameFactory::getInstance(); }

TEST(SplitTest, EveryDelimiterEndsAFieldAndEmptyFieldsCount) {
  struct Case {
    const char* text;
    const char* delimiters;
    Fields fields;
  };
  // Without delimiters the text stays one field. With several, each character splits on its own,
  // so "1*2|3" gives three fields.
  const Case cases[] = {{"a**b", "*", {"a", "", "b"}},
                        {"a*", "*", {"a", ""}},
                        {"*a", "*", {"", "a"}},
                        {"", "*", {""}},
                        {"a*b", "", {"a*b"}},
                        {"1*2|3", "*|", {"1", "2", "3"}},
                        {"0*3*2*0*1", "*", {"0", "3", "2", "0", "1"}}};
  for (const Case& c : cases) {
    Fields fields;
    GameFactory::split(c.text, c.delimiters, fields);
    EXPECT_EQ(fields, c.fields) << c.text;
  }
  // Fields are appended to what the vector already holds, so a caller that reuses one has to clear
  // it first.
  Fields kept{"x", "y"};
  GameFactory::split("a*b", "*", kept);
  EXPECT_EQ(kept, (Fields{"x", "y", "a", "b"}));
}

TEST_F(MotionScriptTest, APathMovesByItsShapeRelativeToWhereTheNodeStarts) {
  struct Case {
    std::vector<Vec2> points;
    float scale;
    int frames;  // of 60 in the second
    Vec2 offset;
  };
  // Six points make five equal parts, so 12 of 60 frames reach the second point, 36 the fourth and
  // 60 the last.
  const std::vector<Vec2> six = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 200}, {100, 200}};
  // The number of points picks the curve: two give a line, three or four a Bezier curve, six a
  // spline. Third row: scaled by 2 the end is (200, 200), so halfway x is 0.75 * 200 + 0.125 * 200
  // = 175 and y is 0.125 * 200 = 25.
  const Case cases[] = {
      {{{0, 0}, {30, -40}}, 1, 30, {15, -20}},
      {{{0, 0}, {100, 0}, {100, 100}}, 2, 60, {200, 200}},
      {{{0, 0}, {100, 0}, {100, 100}}, 2, 30, {175, 25}},  // both control points at (200, 0)
      {{{0, 0}, {0, 300}, {300, 300}, {300, 0}}, 1, 30, {150, 225}},
      {six, 1, 12, {100, 0}},  // a spline through every point, equal time for each part
      {six, 1, 36, {0, 100}},
      {six, 1, 60, {100, 200}},
  };
  for (const Case& c : cases) {
    path_info path;
    path.points = c.points;
    path.scale = c.scale;
    RootNode* node = entity({300, 300});
    node->runAction(path.createAction(1));
    step(c.frames);
    EXPECT_AT(node->getPosition(), 300 + c.offset.x, 300 + c.offset.y) << c.points.size() << " " << c.frames;
  }
}

TEST_F(MotionScriptTest, AStraightScriptWaitsThenMovesAlongTheHeadingThenEnds) {
  RootNode* node = entity({540, 1500});
  node->setAngle(270);
  int ended = 0;
  // Waits 0.5 s, which is 30 frames, then covers 300 in 1 s. At frame 60 half of it is done: 1500
  // - 150 = 1350.
  node->runAction(factory().produceActionByString("0.5*-1*1*0*1*300", act::call([&] { ++ended; }), node));
  step(30);
  EXPECT_AT(node->getPosition(), 540, 1500);
  step(30);
  EXPECT_AT(node->getPosition(), 540, 1350);
  EXPECT_EQ(ended, 0);
  // One frame more than the 30 still due, so the check does not hang on the callback running in
  // the very frame the flight ends.
  step(31);
  EXPECT_AT(node->getPosition(), 540, 1200);
  EXPECT_EQ(ended, 1);
}

TEST_F(MotionScriptTest, ScriptsFlyStoredPathsScaledAndRepeated) {
  // Paths of the sample pack: 0 runs 2400 down, 4 runs 600 down, 3 is a five-point spline.
  struct Case {
    const char* script;
    int frames;
    float down;
    bool ends;
  };
  // In the endless row 105 frames are 1.75 s, or 3.5 passes of 0.5 s: 3.5 * 600 = 2100 down, since
  // each pass starts where the last one stopped.
  const Case cases[] = {
      {"0*0*1*0*1", 61, 2400, true},      {"0*0*1*3*1", 61, 2400, true},  // eased, the same end
      {"0*0*1*0*1*2.7", 61, 4800, true},                                  // a whole scale in a sixth field
      {"0*0*1*0*1*2*9", 61, 2400, true},                                  // seven fields: scale 1
      {"0*3*2*3*1", 121, 2400, true},     {"0*4*0.5*0*3", 121, 1800, true},
      {"0*4*0.5*0*-1", 105, 2100, false},  // on and on: three passes and a half
  };
  for (const Case& c : cases) {
    RootNode* node = entity({540, 1800});
    int ended = 0;
    node->runAction(factory().produceActionByString(c.script, act::call([&] { ++ended; }), node));
    step(c.frames);
    EXPECT_AT(node->getPosition(), 540, 1800 - c.down) << c.script;
    EXPECT_EQ(ended, c.ends ? 1 : 0) << c.script;
    node->removeFromParent();
  }
}

TEST_F(MotionScriptTest, PathMinusOneOrAnUnknownPathMakesNoPathAction) {
  EXPECT_EQ(factory().produceActionByPath(-1, 1, 0, 1, 1), nullptr);
  EXPECT_EQ(factory().produceActionByPath(77, 1, 0, 1, 1), nullptr);
  // A script on it still waits and ends; the missing path is logged once, not on every use.
  RootNode* node = entity({100, 100});
  int ended = 0;
  node->runAction(factory().produceActionByString("0.1*77*1*0*1", act::call([&] { ++ended; }), node));
  // By now path 77 has been asked for twice, once directly and once by the script, and still one
  // line is expected.
  const std::vector<std::string> errors = LogSink::getInstance().errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "data/paths.tmx: no flight path \"path77\""), 1);
  EXPECT_TRUE(tookError("path77"));
  step(8);
  EXPECT_EQ(ended, 1);
  EXPECT_AT(node->getPosition(), 100, 100);
}

}  // namespace
