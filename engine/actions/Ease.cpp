/*
 * Bends linear progress into the chosen curve.
 */
#include "engine/actions/Ease.h"

#include "engine/math/PortableMath.h"

namespace engine {

float applyEase(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kOvershoot = 1.70158f;
  // Ends at exactly 1, which the sine curves could miss by rounding.
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::SineOut:
      return portableSin(t * kPi / 2);
    case Ease::SineIn:
      return 1 - portableCos(t * kPi / 2);
    case Ease::SineInOut:
      return (1 - portableCos(t * kPi)) / 2;
    case Ease::BackOut:
      // Starts at 0 and peaks near 1.1 at about t 0.58.
      return (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot) + 1;
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace engine
