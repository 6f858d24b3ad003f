/*
 * Sends taps, drags and keys through the engine and compares what the widgets report or where they
 * end up. Buttons made by the fixture append their name and the phase number to one shared trace:
 * 0 for the start of a touch, 1 for a move, 2 for a release and 3 for a cancel. A string such as
 * "b0b1b3" therefore shows who was told, what, and in which order. The later tests check positions
 * after scrolling, snapping and wrapping.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct WidgetTest : testsupport::EngineTest {
  // A button that appends its name and the number of each event to the trace.
  Button* button(const std::string& name, const Rect& area, Node* parent = nullptr) {
    auto* widget = add<Button>(area, parent);
    widget->setTouchHandler(
        [this, name](Ref*, TouchPhase type) { trace += name + std::to_string(static_cast<int>(type)); });
    return widget;
  }
  // Clears the trace first, so the answer holds this tap alone; a bare drag() appends to what is
  // there.
  std::string tapped(const Vec2& point) {
    trace.clear();
    tap(point);
    return trace;
  }

  std::string trace;
};

TEST_F(WidgetTest, ATouchGoesToTheTopmostVisibleWidgetAndNoFurther) {
  Button* below = button("below", {0, 0, 200, 200});
  auto* panel = add<Panel>({0, 0, 50, 50});
  Button* above = button("above", {0, 0, 100, 100}, panel);
  // The point lies outside the 50 x 50 panel but on its child, which still gets the touch as long
  // as the panel does not clip.
  EXPECT_EQ(tapped({80, 80}), "above0above2");
  EXPECT_EQ(tapped({150, 150}), "below0below2");

  panel->setClippingEnabled(true);
  EXPECT_EQ(tapped({80, 80}), "below0below2");
  panel->setVisible(false);
  // Here the point is on all three widgets; hiding the panel also takes its child out of the
  // search.
  EXPECT_EQ(tapped({20, 20}), "below0below2");
  panel->setVisible(true);
  // A higher global order beats the place in the tree.
  below->setGlobalZOrder(1);
  EXPECT_EQ(tapped({20, 20}), "below0below2");
  below->setGlobalZOrder(0);
  above->setTouchEnabled(false);
  panel->setTouchEnabled(true);  // swallows without a handler
  EXPECT_EQ(tapped({20, 20}), "");
}

TEST_F(WidgetTest, AReleaseOutsideCancelsAndARemovedWidgetHearsNoMore) {
  Button* widget = button("b", {0, 0, 100, 100});
  drag({50, 50}, {500, 500});
  EXPECT_EQ(trace, "b0b1b3");
  widget->setTouchHandler([&](Ref*, TouchPhase) {
    // Runs at the start of the touch; the release that follows must find no handler, hence a
    // single "gone".
    widget->removeFromParent();
    trace += "gone";
  });
  EXPECT_EQ(tapped({50, 50}), "gone");
}

TEST_F(WidgetTest, AListenerThatDoesNotSwallowSharesTheTouch) {
  button("b", {0, 0, 100, 100});
  Node* watcher = add();
  Vec2 moved;
  // Answering true asks for the rest of the touch, the move included.
  watcher->listeners().touch.onBegan = [](const Touch&) { return true; };
  watcher->listeners().touch.onMoved = [&](const Touch& touch) { moved = touch.getDelta(); };
  drag({10, 10}, {30, 15});
  EXPECT_AT(moved, 20, 5);
  EXPECT_EQ(trace, "b0b1b2");
}

TEST_F(WidgetTest, KeyAndCustomListenersLiveOnlyWhileTheirNodeRuns) {
  // The reference keeps the node alive after its removal, so that round two can show a living node
  // outside the scene staying silent.
  const RefPtr<Node> node = add();
  node->listeners().keyPressed = [&](int code) { trace += std::to_string(code); };
  node->listeners().custom["ping"] = [&] { trace += "ping"; };
  for (int round = 0; round < 2; ++round) {
    director().postKey(kKeyMenu);
    step();
    director().dispatchCustomEvent("ping");
    director().dispatchCustomEvent("other");
    node->removeFromParent();
  }
  // Only round one is heard: the key's code prints as 18, and "other" has no listener.
  EXPECT_EQ(trace, "18ping");
}

TEST_F(WidgetTest, AListKeepsItsItemsInOrderThroughInsertsAndRemovals) {
  auto* list = add<ListView>({0, 0, 100, 250});
  const auto insert = [&](const char* name, int index) {
    Panel* item = Panel::create();
    item->setName(name);
    item->setContentSize({100, 100});
    list->insertItem(item, index);
  };
  // An index past the end appends: b, then b d, a b d, a b x d. Removing index 2 takes x out and
  // index 17 does nothing, so c and e complete a to e.
  insert("b", 0), insert("d", 9), insert("a", 0), insert("x", 2);
  list->removeItem(2);
  list->removeItem(17);
  insert("c", 2), insert("e", 4);

  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list->getItem(i)->getName(), std::string(1, static_cast<char>('a' + i)));
    // The view is 250 high and items are 100, so the first one's lower edge is at 150 and each
    // next one 100 lower.
    EXPECT_AT(list->getItem(i)->getWorldPosition(), 0, 150 - 100.f * i);
  }
  list->jumpToItem(2);
  EXPECT_AT(list->getItem(2)->getWorldPosition(), 0, 150);
  list->jumpToItem(3, 0, 0.5f);  // its top to the middle of the view
  // The middle of the view is 125; an item with its top there has its lower edge at 25.
  EXPECT_AT(list->getItem(3)->getWorldPosition(), 0, 25);
  list->scrollToItem(4, 0.5f);  // as far as it goes
  step(30);
  // Five items are 500 high, which leaves 250 to scroll. Item 4 would need 400 to reach the top,
  // so it stops with its lower edge at the view's.
  EXPECT_AT(list->getItem(4)->getWorldPosition(), 0, 0);
}

TEST_F(WidgetTest, DraggingFromAChildScrollsTheViewAndCancelsTheClick) {
  auto* view = add<ScrollView>({0, 0, 300, 100});
  view->setDirection(ScrollView::Direction::Horizontal);
  view->setInnerSize({1000, 0});
  Button* child = button("b", {200, 0, 400, 100}, view);
  EXPECT_EQ(tapped({400, 50}), "");  // clipped
  EXPECT_EQ(tapped({250, 50}), "b0b2");
  drag({250, 50}, {100, 50});
  // The first "b0b2" is left from the tap before. The drag of 150 to the left then moves the child
  // from 200 to 50.
  EXPECT_EQ(trace, "b0b2b0b1b3");
  EXPECT_AT(child->getWorldPosition(), 50, 0);
}

TEST_F(WidgetTest, PagesSnapBoxesFlipSlidersFollowAndRichTextWraps) {
  auto* pages = add<PageView>({0, 0, 400, 100});
  for (int i = 0; i < 3; ++i) add<Panel>({0, 0, 400, 100}, pages);
  pages->refresh();
  drag({350, 50}, {100, 50});
  // Gives the snap time to finish: the drag covered 250 of 400, past half a page, so it goes on to
  // page 1.
  step(20);
  EXPECT_EQ(pages->getCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(pages->getScrollDistance(), 400);

  auto* box = add<CheckBox>({0, 200, 50, 50});
  tap({10, 210});
  // Released outside the box, this touch is cancelled and does not flip it back.
  drag({10, 210}, {900, 900});
  EXPECT_TRUE(box->isSelected());

  auto* slider = add<Slider>({100, 300, 200, 50});
  drag({110, 310}, {250, 310});
  // (250 - 100) / 200 is 75 percent.
  EXPECT_FLOAT_EQ(slider->getPercent(), 75);

  auto* rich = add<RichText>({0, 0, 100, 100});
  for (const char* run : {"abcd", "星星", "efgh"}) rich->pushText(run, 20, {});
  EXPECT_AT(rich->getChildren()[1]->getPosition(), 40, 100);
  EXPECT_AT(rich->getChildren()[2]->getPosition(), 0, 80);
}

}  // namespace
