#pragma once

namespace engine {

// Sine, cosine and arc tangent that give the same bits with every compiler, C library and
// processor: plain IEEE double operations in a fixed order, no fused multiply-adds, no calls into
// the C library. A battle's course uses these, so that its state hash is the same on a desktop
// and on a phone; everything else may use <cmath>.
//
// Each is within one unit in the last place of the exact value (they round a result computed in
// double). Sine and cosine reduce their argument accurately below 2^28 radians and more coarsely
// up to 2^50; past that, and for infinities and NaN, they answer NaN.

float portableSin(float radians);
float portableCos(float radians);
// The angle of (x, y) from the x axis in radians, in [-pi, pi], with atan2's signs and answers
// for zeros and infinities.
float portableAtan2(float y, float x);

}  // namespace engine
