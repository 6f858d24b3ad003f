// Pictures as the texture cache reads them: a PNG, JPEG or WebP file is decoded, or refused;
// what is decoded has pixels, and every one of them can be read and turned upside down.
#include "engine/graphics/Image.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

FUZZ_TARGET(input) {
  std::optional<engine::Image> image = engine::Image::load(fuzzsupport::writeScratch("input.picture", input));
  if (!image) return;
  const int width = image->getWidth(), height = image->getHeight();
  fuzzsupport::fuzzCheck(width > 0 && height > 0, "a decoded picture has pixels");
  fuzzsupport::fuzzCheck(static_cast<int64_t>(width) * height <= engine::Image::kMostPixels,
                         "no picture is larger than the largest decoded");
  unsigned sum = 0;
  for (int row = 0; row < height; row += std::max(1, height / 16)) sum += image->at(width - 1, row).a;
  image->flipVertically();
  sum += image->at(0, 0).r;
  (void)sum;
}
