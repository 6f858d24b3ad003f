#pragma once

// Kept as they are, though they look wrong: `adjusetEndScrollView`, `cardViewEnd_callBack`,
// `getscrollLayer`, `setscrollLayer`, `getSlayerPosition` and `setSlayerPosition`.

#include <functional>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"

namespace orvo {

// A carousel: a row or column of cards in a clipped window. Cards near the middle are larger
// and in front; when the finger lifts, the nearest card glides to the snap point.
class CoverView : public engine::Node {
 public:
  // `rect` is the touch area and its size the window's; `size` is the scroll layer's. A card
  // loses `disScale` of its scale per `disDistance`, the card spacing. Null for a zero spacing.
  static CoverView* create(const engine::Rect& rect, const engine::Size& size, float disDistance,
                           float disScale) {
    return engine::create<CoverView>(rect, size, disDistance, disScale);
  }
  using Node::init;
  virtual bool init(const engine::Rect& rect, const engine::Size& size, float disDistance, float disScale);
  void initData();
  void onEnter() override;
  void onExit() override;

  void addCard(Node* card);
  void addCard(Node* card, int z);
  void addCard(Node* card, int z, int tag);
  // Moves card 0 there, and the others behind it.
  void setOffsetPosition(const engine::Vec2& position);
  // Puts card i where card 0 was.
  void startMiddleIndex(int i);
  // The card at the window's middle; 0 when there are none.
  int getCurCardIndex() const;
  Node* getCardByIndex(int i) const;

  void adjustScrollView(const engine::Vec2& delta);
  void adjustCardScale();
  // Snaps to the middle of a row, or a third of the way up a column.
  void adjusetEndScrollView();
  void cardViewEnd_callBack(Node*);

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

  // Called at the end of every snap with the card at the middle and its index.
  std::function<void(Node* card, int index)> selectionCallback;
  // Called when a touch begins inside the touch area.
  std::function<void()> touchCallback;

  virtual engine::Vec2 getSwPosition() const { return _swPosition; }
  virtual void setSwPosition(const engine::Vec2& position) { _swPosition = position; }
  virtual engine::Size getSwSize() const { return _swSize; }
  virtual void setSwSize(const engine::Size& size) { _swSize = size; }
  virtual engine::Size getSlSize() const { return _slSize; }
  virtual void setSlSize(const engine::Size& size) { _slSize = size; }
  virtual float getDisDistance() const { return _disDistance; }
  // Zero is ignored.
  virtual void setDisDistance(float distance) { _disDistance = distance != 0 ? distance : _disDistance; }
  virtual float getDisScale() const { return _disScale; }
  virtual void setDisScale(float scale) { _disScale = scale; }
  virtual engine::Rect getSwBox() const { return _swBox; }
  virtual void setSwBox(const engine::Rect& box) { _swBox = box; }
  virtual engine::Layer* getscrollLayer() const { return _scrollLayer.get(); }
  virtual void setscrollLayer(engine::Layer* layer) { _scrollLayer = layer; }
  virtual int getCardNum() const { return _cardNum; }
  virtual void setCardNum(int count) { _cardNum = count; }
  // Where the scroll layer stood after the last snap.
  virtual engine::Vec2 getSlayerPosition() const { return _slayerPosition; }
  virtual void setSlayerPosition(const engine::Vec2& position) { _slayerPosition = position; }
  // False from the end of a tap (as against a drag) until the snap that follows it.
  virtual bool getIsMove() const { return _isMove; }
  virtual void setIsMove(bool moved) { _isMove = moved; }
  virtual bool getIsHorizontal() const { return _isHorizontal; }
  virtual void setIsHorizontal(bool horizontal) { _isHorizontal = horizontal; }
  virtual bool getIsIgnoreScale() const { return _isIgnoreScale; }
  virtual void setIsIgnoreScale(bool ignore) { _isIgnoreScale = ignore; }

 private:
  float along(const engine::Vec2& v) const { return _isHorizontal ? v.x : v.y; }
  engine::Vec2 onAxis(float length) const {
    return _isHorizontal ? engine::Vec2(length, 0) : engine::Vec2(0, length);
  }
  float middle() const { return along({_swSize.width, _swSize.height}) / 2; }
  // Where the card is along the window.
  float shownAt(const Node& card) const { return along(_scrollLayer->getPosition() + card.getPosition()); }
  float scaleAt(float distance) const { return 1 - distance / _disDistance * _disScale; }
  // A column's smaller cards move left, which bends it into an arc.
  float arcX(float scale) const { return _offset.x - (1 - scale) * 1000; }
  void placeNextCard(Node& card) {
    card.setPosition(_offset + onAxis(static_cast<float>(_cardNum++) * _disDistance));
  }
  bool isInside(const engine::Touch& touch) const {
    return _swBox.containsPoint(convertToNodeSpace(touch.location));
  }

  engine::Vec2 _swPosition;
  engine::Size _swSize;
  engine::Size _slSize;
  float _disDistance = 1;
  float _disScale = 0;
  engine::Rect _swBox;
  engine::RefPtr<engine::Layer> _scrollLayer;
  int _cardNum = 0;
  engine::Vec2 _slayerPosition;
  bool _isMove = true;
  bool _isHorizontal = false;
  bool _isIgnoreScale = false;
  engine::Vec2 _offset;
  std::vector<engine::RefPtr<Node>> _cards;
  engine::ClippingNode* _window = nullptr;
  Node* _touchNode = nullptr;
};

}  // namespace orvo
