/*
 * Checks the layouts and timelines loaded from JSON files that the fixture writes: a screen, and a
 * prefab that it embeds and that carries the animations. Trees are judged by the places and names
 * of their nodes, animations by stepping a fixed number of frames and counting the end callbacks.
 * Broken input must give null and a logged error.
 */
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct LayoutTest : testsupport::EngineTest {
  LayoutTest() {
    // One track of "slide" targets "absent", which no node here is called, so playing it also
    // shows that such a track does not stop the others.
    files.write("prefab.csb", R"({
      "root": {"name": "Prefab", "children": [{"type": "Text", "name": "dot", "text": "hi"}]},
      "timelines": {
        "slide": {"start": 10, "end": 40, "tracks": [
          {"target": "dot", "property": "position", "keys": [{"frame": 10, "value": [0, 0]}, {"frame": 40, "value": [300, 0]}]},
          {"target": "dot", "property": "visible", "keys": [{"frame": 10, "value": true}, {"frame": 40, "value": false}]},
          {"target": "absent", "property": "scale", "keys": [{"frame": 10, "value": 2}]}]},
        "fast": {"start": 0, "end": 30, "speed": 2}}})");
    files.write("screen.csb", R"({"root": {"size": [1080, 1920], "children": [
      {"type": "Panel", "name": "Fill", "layout": {"width": 1, "height": 1}, "children": [
        {"type": "Button", "name": "Top", "tag": 5, "size": [100, 40], "layout": {"x": 0.5, "top": 10}},
        {"prefab": "prefab.csb", "name": "Embedded", "position": [7, 8]}]}]}})");
  }

  // Plays the prefab's animation on the node, counting its ends.
  void play(Node* node, const std::string& name, bool loop) {
    Timeline* timeline = loadTimeline("prefab.csb");
    timeline->play(name, loop);
    timeline->setAnimationEndCallback(name, [this] { ++ends; });
    node->runAction(timeline);
  }

  int ends = 0;
};

TEST_F(LayoutTest, EachLoadIsAFreshTreeThatFollowsItsSize) {
  Node* root = loadLayout("screen.csb");
  root->setContentSize({1080, 2340});
  const auto* button = descendantNamed<ui::Button>(root, "Top");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTag(), 5);
  EXPECT_TRUE(button->isTouchEnabled());
  // The panel fills the root, so x is 1080 x 0.5 = 540. The button's centre lies 10 plus half its
  // height of 40 below the top: 2340 - 10 - 20 = 2310.
  EXPECT_AT(button->getPosition(), 540, 2310);
  EXPECT_EQ(childNamed<ui::Text>(root->findByName("Embedded"), "dot")->getString(), "hi");
  // A second load starts from the file's own height, 1920 - 30 = 1890, unaffected by the resizing
  // of the first tree.
  EXPECT_AT(loadLayout("screen.csb")->findByName("Top")->getPosition(), 540, 1890);
}

TEST_F(LayoutTest, APrefabsTimelineDrivesATreeThatEmbedsItAndEndsAtItsThirtiethFrame) {
  Node* root = loadLayout("screen.csb");
  scene->addChild(root);
  const Node* dot = root->findByName("dot");
  play(root, "slide", false);
  step(29);
  // Frames 10 to 40 make 30 steps, so after 29 the position is 300 x 29 / 30 = 290. Visibility
  // does not blend: it holds its first key until the last frame.
  EXPECT_AT(dot->getPosition(), 290, 0);
  EXPECT_TRUE(dot->isVisible());
  EXPECT_EQ(ends, 0);
  step();
  EXPECT_AT(dot->getPosition(), 300, 0);
  EXPECT_FALSE(dot->isVisible());
  step(100);
  EXPECT_EQ(ends, 1);
}

TEST_F(LayoutTest, ALoopEndsOncePerPassAtItsSpeedAndAnUnknownAnimationAtOnce) {
  play(add(), "fast", true);
  step(150);
  // 30 frames at speed 2 take 15 steps, so 150 steps make 10 passes.
  EXPECT_EQ(ends, 10);
  scene->removeAllChildren();
  play(add(), "unknown", true);
  step(5);
  // The tenth end plus one: an unknown name ends a single time even when a loop is asked for.
  EXPECT_EQ(ends, 11);
}

TEST_F(LayoutTest, ABrokenLayoutIsALoggedErrorAndNoTree) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"root": {"children": [{"prefab": "gone.csb"}]}})", "gone.csb"},
      {R"({"root": {"children": [{"prefab": "bad1.csb"}]}})", "embeds itself"},
      {R"({"root": {"type": "Teapot"}})", "Teapot"},
      {R"({"root": {"name": )", "malformed JSON"},
      {R"([1, 2])", "no \"root\""},
  };
  int n = 0;
  for (const auto& [content, problem] : cases) {
    // The second case relies on this numbering: it embeds bad1.csb, the very name it gets here, so
    // it must stay second in the list.
    const std::string name = "bad" + std::to_string(n++) + ".csb";
    files.write(name, content);
    EXPECT_EQ(loadLayout(name), nullptr) << content;
    EXPECT_TRUE(tookError(problem)) << content;
  }
  EXPECT_EQ(loadTimeline("absent.csb"), nullptr);
  EXPECT_TRUE(tookError("absent.csb"));
}

}  // namespace
