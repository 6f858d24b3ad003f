/*
 * Gives the missile pod its class type at construction; QNPlane does the rest.
 */
#include "battle/MissileLauncher.h"

namespace orvo {

MissileLauncher::MissileLauncher() { setClassType(CLASS_MISSILE); }

}  // namespace orvo
