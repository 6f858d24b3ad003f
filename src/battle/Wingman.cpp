#include "battle/Wingman.h"

#include "engine/actions/Actions.h"

namespace orvo {

using namespace engine;

Wingman::Wingman() { setClassType(CLASS_WINGMAN); }

void Wingman::changeMaxAnimation() { QNPlane::changeMaxAnimation(); }
void Wingman::changeNormalAnimation() { QNPlane::changeNormalAnimation(); }

void Wingman::ajustPosition(const Vec2& point) {
  runAction(act::moveTo(0.2f, point)->eased(Ease::SineInOut));
}

// Going ahead or coming back is the same glide: the hero chooses the point.
void Wingman::doShow(bool, const Vec2& point) { runAction(act::moveTo(0.3f, point)->eased(Ease::SineInOut)); }

}  // namespace orvo
