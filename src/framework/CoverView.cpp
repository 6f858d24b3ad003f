/*
 * Lays cards out at a fixed spacing on one scroll layer and moves that layer, not the single
 * cards, to scroll. A card's place in the window is therefore the layer's position plus its own,
 * and its distance from the middle sets its scale and z order. A touch drags the layer; lifting
 * the finger starts a glide to the nearest card, and the glide's end reports the selection. init()
 * must come first, because it makes the layer that cards are added to.
 */
#include "framework/CoverView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/math/Numbers.h"

namespace orvo {

using namespace engine;

namespace {

constexpr int kFrontZ = 1000;
constexpr float kSnapSeconds = 0.2f;
// Less movement than this is a tap.
constexpr float kSlack = 5;

// Nearer cards get the higher z: distance 0 gives 1000, distance 100 gives 990.
int zAt(float distance) { return clampToInt(kFrontZ - 0.1 * distance); }

}  // namespace

bool CoverView::init(const Rect& rect, const Size& size, float disDistance, float disScale) {
  // A zero spacing is refused because scaleAt() and getCurCardIndex() divide by it.
  if (disDistance == 0 || !Node::init()) return false;
  _swBox = rect;
  _swPosition = rect.origin;
  _swSize = rect.size;
  _slSize = size;
  _disDistance = disDistance;
  _disScale = disScale;
  initData();
  return true;
}

// Resets the callbacks and the direction as well as the cards, so set those after this has run.
// The direction must also be set before cards are added, since placing a card uses it.
void CoverView::initData() {
  _cardNum = 0;
  _cards.clear();
  selectionCallback = nullptr;
  touchCallback = nullptr;
  _isIgnoreScale = std::fabs(_disScale) < 0.0001f;
  _isMove = true;
  _isHorizontal = false;
  _offset = {_swSize.width / 2, _swSize.height / 2};
  _slayerPosition = {};

  _scrollLayer = Layer::create();
  _scrollLayer->setContentSize(_slSize);
  removeChild(_window);
  _window = ClippingNode::create(_swSize);
  _window->addChild(_scrollLayer.get());
  addChild(_window, 1);
}

void CoverView::onEnter() {
  Node::onEnter();
  // Above the cards and not swallowing, so that the view and a card both hear a touch.
  _touchNode = Node::create();
  _touchNode->listeners().touch = {[this](const Touch& touch) { return onTouchBegan(touch); },
                                   [this](const Touch& touch) { onTouchMoved(touch); },
                                   [this](const Touch& touch) { onTouchEnded(touch); },
                                   [this](const Touch& touch) { onTouchCancelled(touch); }, false};
  addChild(_touchNode, 1);
}

void CoverView::onExit() {
  removeChild(std::exchange(_touchNode, nullptr));
  Node::onExit();
}

void CoverView::addCard(Node* card) { addCard(card, kFrontZ - _cardNum); }
void CoverView::addCard(Node* card, int z) { addCard(card, z, card ? card->getTag() : kNoTag); }

void CoverView::addCard(Node* card, int z, int tag) {
  if (!card) return;
  // Must come before placeNextCard(), which raises _cardNum. With a _disScale of 0.2 the first
  // three cards get 1, 0.8 and 0.6.
  card->setScale(1 - _disScale * static_cast<float>(_cardNum));
  placeNextCard(*card);
  _cards.emplace_back(card);
  _scrollLayer->addChild(card, z, tag);
}

void CoverView::setOffsetPosition(const Vec2& position) {
  _offset = position;
  // Placing counts up from 0 again, so card 0 lands on the new offset and _cardNum ends at the
  // number of cards.
  _cardNum = 0;
  for (const auto& card : _cards) placeNextCard(*card);
  adjustCardScale();
}

void CoverView::startMiddleIndex(int i) {
  // Moves the offset back by i spacings: with spacing 100 and offset 300, i = 2 makes the offset
  // 100 and puts card 2 at 300. An index without a card changes nothing.
  if (getCardByIndex(i)) setOffsetPosition(_offset - onAxis(static_cast<float>(i) * _disDistance));
}

int CoverView::getCurCardIndex() const {
  // The slack makes up for a layer that stopped slightly short: 196 units past card 0 at spacing
  // 100 gives 2.01 instead of 1.96.
  const double index = (middle() - along(_offset + _scrollLayer->getPosition()) + kSlack) / _disDistance;
  // The upper bound is applied first. Without cards it is -1, and the outer max turns that into 0.
  return std::max(0, std::min(clampToInt(index), static_cast<int>(_cards.size()) - 1));
}

Node* CoverView::getCardByIndex(int i) const {
  return i >= 0 && i < static_cast<int>(_cards.size()) ? _cards[i].get() : nullptr;
}

void CoverView::adjustScrollView(const Vec2& delta) {
  _scrollLayer->setPosition(_scrollLayer->getPosition() + onAxis(along(delta)));
}

void CoverView::adjustCardScale() {
  if (_isIgnoreScale) return;
  for (const auto& card : _cards) {
    // With spacing 100 and a _disScale of 0.2, a card 50 away gets scale 0.9, and in a column it
    // sits 100 left of the offset.
    const float distance = std::fabs(middle() - shownAt(*card));
    card->setScale(scaleAt(distance));
    if (!_isHorizontal) card->setPositionX(arcX(scaleAt(distance)));
    card->setLocalZOrder(zAt(distance));
  }
}

void CoverView::adjusetEndScrollView() {
  if (_cards.empty()) return;
  const float snapPoint = _isHorizontal ? middle() : _swSize.height / 3;
  const auto gap = [&](const RefPtr<Node>& card) { return snapPoint - shownAt(*card); };
  // The smallest gap, sign included, is how far the layer has to travel. With the snap point at
  // 200 and cards shown at 130 and 230, the gaps are 70 and -30, so the glide is -30.
  const float glide = gap(*std::min_element(_cards.begin(), _cards.end(), [&](const auto& a, const auto& b) {
    return std::fabs(gap(a)) < std::fabs(gap(b));
  }));

  for (const auto& card : _cards) {
    // Measured as if the glide were over, so each card animates towards the look it needs at its
    // final place. In the example above, the distances are 100 and 0.
    const float distance = std::fabs(gap(card) - glide);
    card->setLocalZOrder(zAt(distance));
    if (_isIgnoreScale) continue;
    const float scale = scaleAt(distance);
    card->runAction(act::scaleTo(kSnapSeconds, scale));
    if (!_isHorizontal) card->runAction(act::moveTo(kSnapSeconds, {arcX(scale), card->getPosition().y}));
  }
  // The report is part of the layer's own sequence, so a new drag, which stops the layer's
  // actions, cancels it together with the glide.
  _scrollLayer->runAction(act::sequence({act::moveBy(kSnapSeconds, onAxis(glide)),
                                         act::call([this] { cardViewEnd_callBack(_scrollLayer.get()); })}));
}

void CoverView::cardViewEnd_callBack(Node*) {
  _slayerPosition = _scrollLayer->getPosition();
  _isMove = true;
  const int index = getCurCardIndex();
  // Calls a copy, so the callback may replace or clear selectionCallback while it runs.
  if (const auto callback = selectionCallback) callback(getCardByIndex(index), index);
}

bool CoverView::onTouchBegan(const Touch& touch) {
  if (!isInside(touch)) return false;
  if (const auto callback = touchCallback) callback();
  return true;
}

void CoverView::onTouchMoved(const Touch& touch) {
  if (!isInside(touch)) return;
  _scrollLayer->actions().stopAll();
  adjustScrollView(touch.getDelta());
  adjustCardScale();
}

void CoverView::onTouchEnded(const Touch&) {
  _scrollLayer->actions().stopAll();
  adjusetEndScrollView();
  // Compared with where the last snap ended: a layer 3 units away means a tap, one 8 units away a
  // drag. cardViewEnd_callBack() sets the flag to true again.
  if (_scrollLayer->getPosition().distance(_slayerPosition) < kSlack) _isMove = false;
}

}  // namespace orvo
