/*
 * Takes the visible size once, at init, before Node's own init.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

bool Layer::init() {
  setContentSize(Director::getInstance().getVisibleSize());
  return Node::init();
}

}  // namespace engine
