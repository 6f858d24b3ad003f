#pragma once

#include <string>

#include "engine/graphics/Image.h"

namespace testsupport {

// How far a picture lies from its reference. A pixel differs when one of its channels is off
// by more than kChannelTolerance; the pictures match while at most one pixel in
// kPixelsPerDifference differs, so that a moved or missing widget fails and a change in
// rounding does not.
struct PictureDifference {
  static constexpr int kChannelTolerance = 24;
  static constexpr int kPixelsPerDifference = 2000;

  long differing = 0;
  long total = 0;
  bool sameSize = true;
  // The reference dimmed, with the differing pixels in red.
  engine::Image picture;

  bool matches() const { return sameSize && differing * kPixelsPerDifference <= total; }
};

PictureDifference comparePictures(const engine::Image& actual, const engine::Image& reference);

// Empty when the PNG matches its reference PNG; otherwise why, having put the picture and its
// difference image ("NAME.diff.png") side by side in `failures`. With ORVO_UPDATE_SNAPSHOTS=1 in
// the environment the picture becomes the reference instead.
std::string checkAgainstReference(const std::string& picture, const std::string& reference,
                                  const std::string& failures);

}  // namespace testsupport
