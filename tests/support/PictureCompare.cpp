/*
 * Loads a snapshot and its reference, compares them pixel by pixel and turns the outcome into a
 * message, empty on a match. A failed comparison leaves files behind for a person to look at: a
 * copy of the snapshot and a picture of the differences. In update mode the snapshot is copied
 * over the reference before anything is loaded.
 */
#include "support/PictureCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

using engine::Color4B;
using engine::Image;
namespace fs = std::filesystem;

PictureDifference comparePictures(const Image& actual, const Image& reference) {
  PictureDifference difference;
  difference.sameSize =
      actual.getWidth() == reference.getWidth() && actual.getHeight() == reference.getHeight();
  // Widened before the multiplication, so the product is computed as long.
  difference.total = static_cast<long>(reference.getWidth()) * reference.getHeight();
  difference.picture = Image(reference.getWidth(), reference.getHeight(), {});
  for (int row = 0; row < reference.getHeight(); ++row) {
    for (int x = 0; x < reference.getWidth(); ++x) {
      const Color4B& want = reference.at(x, row);
      // The loops cover the reference's area. Where the actual picture is smaller, its missing
      // pixels count as transparent black; where it is larger, the surplus is not visited and only
      // sameSize tells.
      const bool inside = x < actual.getWidth() && row < actual.getHeight();
      const Color4B got = inside ? actual.at(x, row) : Color4B(0, 0, 0, 0);
      const int off = std::max({std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b),
                                std::abs(want.a - got.a)});
      // The worst channel decides: off by 24 still passes, 25 differs.
      const bool differs = off > PictureDifference::kChannelTolerance;
      difference.differing += differs;
      const auto dim = [](uint8_t channel) { return static_cast<uint8_t>(channel / 4); };
      difference.picture.at(x, row) =
          differs ? Color4B(255, 0, 0, 255) : Color4B(dim(want.r), dim(want.g), dim(want.b), 255);
    }
  }
  return difference;
}

std::string checkAgainstReference(const std::string& picture, const std::string& reference,
                                  const std::string& failures) {
  const char* update = std::getenv("ORVO_UPDATE_SNAPSHOTS");
  if (update && std::string(update) == "1") {
    fs::create_directories(fs::path(reference).parent_path());
    fs::copy_file(picture, reference, fs::copy_options::overwrite_existing);
    return "";
  }
  const auto actual = Image::load(picture);
  if (!actual) return "the snapshot " + picture + " cannot be read";
  const auto expected = Image::load(reference);
  // For "out/menu.png" this is "menu.png" inside the failures folder, and the difference image
  // becomes "menu.diff.png" beside it.
  const fs::path kept = fs::path(failures) / fs::path(picture).filename();
  const auto keep = [&] {
    fs::create_directories(failures);
    fs::copy_file(picture, kept, fs::copy_options::overwrite_existing);
  };
  if (!expected) {
    keep();
    return "there is no reference " + reference + " (if " + kept.string() +
           " is right, copy it there, or run with ORVO_UPDATE_SNAPSHOTS=1)";
  }
  const PictureDifference difference = comparePictures(*actual, *expected);
  // At 1,000,000 pixels, 500 differing ones still match and 501 do not.
  if (difference.matches()) return "";
  keep();
  fs::path diff = kept;
  diff.replace_extension(".diff.png");
  difference.picture.savePng(diff);
  const std::string size = std::to_string(actual->getWidth()) + "x" + std::to_string(actual->getHeight());
  return (difference.sameSize ? std::to_string(difference.differing) + " of " +
                                    std::to_string(difference.total) + " pixels differ from " + reference
                              : "the snapshot is " + size + ", unlike " + reference) +
         "; see " + kept.string() + " and " + diff.string() +
         " (if the change is right, run with ORVO_UPDATE_SNAPSHOTS=1)";
}

}  // namespace testsupport
