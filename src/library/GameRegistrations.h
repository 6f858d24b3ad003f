#pragma once

namespace orvo {

// Tells the lower layers what the upper ones make for them: the managers and their release,
// the services core asks for, the scenes and the screens. The one place where a new scene or
// a new screen that a lower layer opens is registered. Safe to call again.
void registerGame();

}  // namespace orvo
