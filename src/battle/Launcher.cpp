#include "battle/Launcher.h"

namespace orvo {

Launcher::Launcher() { setClassType(CLASS_LAUNCHER); }
Launcher::~Launcher() = default;

void Launcher::reset() {
  _removeAllRefrence = false;
  _shootInfo = nullptr;
  _laser = nullptr;
  _bulletScale = 1;
  _needPause = _rotateToTarget = false;
  RootNode::reset();
}

// Firing is built with the weapons; until then a launcher holds its settings and fires nothing.
bool Launcher::onInit(int id) { return RootNode::onInit(id); }
void Launcher::onUpdate(float) {}
void Launcher::setState(int32_t state) { RootNode::setState(state); }

}  // namespace orvo
