/*
 * Turns a node's position, anchor, scale and skew into transforms, and uses them for hit tests and
 * drawing. Sizes flow down the tree: a new content size lays out the children, and the sizes they
 * take lay out theirs. World transforms are composed upwards through the parents at each call,
 * while visit() carries transform and tint downwards.
 */
#include <cmath>
#include <cstring>

#include "engine/graphics/Renderer.h"
#include "engine/math/PortableMath.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::setContentSize(const Size& size) {
  _contentSize = size;
  for (const auto& child : getChildren()) child->applyRelativeLayout(size);
}

void Node::setRelativeLayout(const RelativeLayout& layout) {
  _layout = std::make_unique<RelativeLayout>(layout);
  if (_parent) applyRelativeLayout(_parent->_contentSize);
}

void Node::applyRelativeLayout(const Size& parentSize) {
  if (!_layout) return;
  // The current values go in, so whatever the layout leaves unset is written back unchanged.
  Vec2 position = _position;
  Size size = _contentSize;
  _layout->x.apply(parentSize.width, _anchor.x, position.x, size.width);
  _layout->y.apply(parentSize.height, _anchor.y, position.y, size.height);
  setPosition(position);
  setContentSize(size);
}

AffineTransform Node::getNodeToParentTransform() const {
  AffineTransform transform{_scale.x, 0, 0, _scale.y, 0, 0};
  if (_skew != Vec2()) {
    // Compared bit for bit, so that a NaN or a negative zero is taken as it was.
    if (std::memcmp(&_skew, &_turnedSkew, sizeof _skew) != 0) {
      const float horizontal = degreesToRadians(_skew.y), vertical = degreesToRadians(_skew.x);
      _turnCosY = portableCos(horizontal);
      _turnSinY = portableSin(horizontal);
      _turnCosX = portableCos(vertical);
      _turnSinX = portableSin(vertical);
      _turnedSkew = _skew;
    }
    transform.a = _scale.x * _turnCosY;
    transform.b = _scale.x * -_turnSinY;
    transform.c = _scale.y * _turnSinX;
    transform.d = _scale.y * _turnCosX;
  }
  const Vec2 placed = _parent ? _position + _parent->_childShift : _position;
  // The translation is still zero here, so this finds where scale and skew alone take the anchor.
  // For a 100 by 50 node with anchor (0.5, 0.5), scale 2 and position (200, 100), that is (100,
  // 50), which puts the origin at (100, 50).
  const Vec2 origin =
      placed - transform.apply({_anchor.x * _contentSize.width, _anchor.y * _contentSize.height});
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform transform = getNodeToParentTransform();
  for (const Node* node = _parent; node; node = node->_parent) {
    transform = transform.concat(node->getNodeToParentTransform());
  }
  return transform;
}

Vec2 Node::getWorldPosition() const {
  return _parent ? _parent->convertToWorldSpace(_position + _parent->_childShift) : _position;
}

bool Node::containsWorldPoint(const Vec2& worldPoint) const {
  const AffineTransform transform = getNodeToWorldTransform();
  // A zero determinant, as from a scale of 0, has no inverse, so it is ruled out before invert()
  // is reached.
  const bool hasArea = transform.a * transform.d != transform.b * transform.c && _contentSize.width > 0 &&
                       _contentSize.height > 0;
  return hasArea && Rect(Vec2(), _contentSize).containsPoint(transform.invert().apply(worldPoint));
}

bool Node::hitTest(const Vec2& worldPoint) const {
  if (!isVisibleInTree() || !containsWorldPoint(worldPoint)) return false;
  for (const Node* node = _parent; node; node = node->_parent) {
    if (node->clipsAway(worldPoint)) return false;
  }
  return true;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, const Color4B& parentTint) {
  if (!_visible || !renderer.draws()) return;
  _displayedColor = tinted({_color.r, _color.g, _color.b, _opacity}, parentTint);
  // Leaving before beginClip() means there is no clip to close.
  if (_displayedColor.a == 0) return;
  const AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
  const bool clipped = beginClip(renderer, transform);
  const Children& children = getChildren();
  auto child = children.begin();
  // getChildren() has sorted by z, so one iterator serves both loops: with z of -2, -1, 0 and 3,
  // two children are drawn, then the node, then the other two.
  for (; child != children.end() && (*child)->_localZOrder < 0; ++child)
    (*child)->visit(renderer, transform, _displayedColor);
  draw(renderer, transform);
  for (; child != children.end(); ++child) (*child)->visit(renderer, transform, _displayedColor);
  if (clipped) renderer.popClip();
}

}  // namespace engine
