#include "battle/Prop.h"

namespace orvo {

Prop::Prop() { setClassType(CLASS_PROP); }

void Prop::recycle() {
  _score = 0;
  RootNode::recycle();
}

// Motions, bounces and collection are built with the pickups; until then a pickup moves and
// changes state as an entity node does.
void Prop::setPosition(float x, float y) { RootNode::setPosition(x, y); }
void Prop::onUpdate(float dt) { RootNode::onUpdate(dt); }
void Prop::setState(int32_t state) { RootNode::setState(state); }
void Prop::changeNormalAnimation() {}
void Prop::initPropInfo(const engine::Vec2& point) {
  Node::setPosition(point);
  setState(STATE_ACTIVE);
}

}  // namespace orvo
