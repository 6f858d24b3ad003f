/*
 * Drags the carousel with simulated touches and checks where its cards come to rest. carousel()
 * builds the usual view, a test moves it, and the steps that follow give the snap its frames
 * before positions, scales and drawing order are read. Reported indices gather in selected, so a
 * missing report and a doubled one both show.
 */
#include "framework/CoverView.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using orvo::CoverView;

struct CoverViewTest : testsupport::EngineTest {
  // Four cards, 300 apart, in a 900 x 900 window.
  CoverView* carousel(bool horizontal, float disScale = 0.2f) {
    CoverView* view = CoverView::create({0, 0, 900, 900}, {3000, 3000}, 300, disScale);
    view->setIsHorizontal(horizontal);
    for (int i = 0; i < 4; ++i) view->addCard(Node::create());
    view->selectionCallback = [this](Node*, int index) { selected.push_back(index); };
    scene->addChild(view);
    return view;
  }

  std::vector<int> selected;
};

TEST_F(CoverViewTest, ARowScalesWhileDraggedAndSnapsToTheNearestCard) {
  CoverView* view = carousel(true);
  // Card 3 starts three spacings from the middle: x = 450 + 3 * 300 = 1350, and scale 1 - 3 * 0.2
  // = 0.4.
  const Node* last = view->getCardByIndex(3);
  EXPECT_AT(last->getPosition(), 1350, 450);
  EXPECT_FLOAT_EQ(last->getScaleX(), 0.4f);
  EXPECT_EQ(last->getLocalZOrder(), 997);

  touch(TouchPhase::Began, {800, 100});
  touch(TouchPhase::Moved, {650, 300});
  EXPECT_FLOAT_EQ(view->getCardByIndex(0)->getScaleX(), 0.9f);
  // Once dragged, a card's order falls by one for each 10 of distance: 1000 - 150 / 10 = 985.
  EXPECT_EQ(view->getCardByIndex(0)->getLocalZOrder(), 985);
  touch(TouchPhase::Moved, {600, 1000});  // outside the box: ignored
  touch(TouchPhase::Moved, {200, 300});
  // The ignored move still becomes the point the next one counts from: 650 - 800 = -150, then 200
  // - 600 = -400. Card 2 is centred at -600 and card 1 at -300, so the snap picks card 2.
  EXPECT_AT(view->getscrollLayer()->getPosition(), -550, 0);
  touch(TouchPhase::Ended, {200, 300});
  step(12);
  EXPECT_AT(view->getCardByIndex(2)->getWorldPosition(), 450, 450);
  EXPECT_FLOAT_EQ(view->getCardByIndex(2)->getScaleX(), 1);
  EXPECT_EQ(selected, std::vector{2});
  tap({100, 100});
  EXPECT_FALSE(view->getIsMove());
}

TEST_F(CoverViewTest, AColumnBendsIntoAnArcAndSnapsToAThirdOfItsHeight) {
  CoverView* view = carousel(false);
  drag({100, 800}, {100, 380});
  step(12);
  // Card 1 rests at 900 / 3 = 300; card 2 is one spacing higher and bent 200 to the left.
  EXPECT_AT(view->getCardByIndex(1)->getWorldPosition(), 450, 300);
  EXPECT_AT(view->getCardByIndex(2)->getWorldPosition(), 250, 600);
}

TEST_F(CoverViewTest, ATinyScaleStepChangesOnlyTheDrawingOrder) {
  CoverView* view = carousel(true, 0.00005f);
  drag({800, 100}, {500, 100});
  step(12);
  // One spacing away the scale would be 0.99995, but it has to stay exactly 1.
  EXPECT_EQ(view->getCardByIndex(0)->getScaleX(), 1);
  EXPECT_EQ(view->getCardByIndex(0)->getLocalZOrder(), 970);
}

TEST_F(CoverViewTest, IndicesStayInsideTheCardsAndAZeroSpacingIsRefused) {
  EXPECT_EQ(CoverView::create({0, 0, 10, 10}, {10, 10}, 0, 0.2f), nullptr);
  CoverView* empty = CoverView::create({0, 0, 10, 10}, {10, 10}, 5, 0.2f);
  empty->adjusetEndScrollView();
  EXPECT_EQ(empty->getCardByIndex(empty->getCurCardIndex()), nullptr);

  CoverView* view = carousel(true);
  view->startMiddleIndex(4);
  view->startMiddleIndex(2);
  EXPECT_EQ(view->getCurCardIndex(), 2);
  view->adjustScrollView({-9000, 0});
  EXPECT_EQ(view->getCurCardIndex(), 3);
  view->adjustScrollView({99000, 0});
  EXPECT_EQ(view->getCurCardIndex(), 0);
}

TEST_F(CoverViewTest, ItKeepsWorkingAfterLeavingAndReenteringTheStage) {
  // The RefPtr keeps the view alive while it has no parent.
  const RefPtr<CoverView> view = carousel(true);
  view->removeFromParent();
  step();
  scene->addChild(view.get());
  view->addCard(Node::create());
  drag({800, 100}, {500, 100});
  step(12);
  EXPECT_EQ(selected, std::vector{1});
}

}  // namespace
