#include "engine/graphics/PngDecoder.h"

#include <cstring>
#include <vector>

#include "engine/graphics/Inflater.h"

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kChannels = 4;
// Larger sides are left to the general decoder, which has limits of its own for them.
constexpr uint32_t kLargestSide = 8192;

uint32_t bigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

bool isType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

struct Span {
  const uint8_t* data;
  uint32_t size;
};

uint8_t paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter, reading the filtered bytes and writing the pixels; `above` is the row
// of pixels above (zeros for the first).
bool unfilter(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* out, size_t length) {
  switch (filter) {
    case 0:
      std::memcpy(out, in, length);
      return true;
    case 1:
      for (size_t i = 0; i < length; ++i) out[i] = in[i] + (i < kChannels ? 0 : out[i - kChannels]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) out[i] = in[i] + above[i];
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i)
        out[i] = in[i] + ((int{i < kChannels ? 0 : out[i - kChannels]} + above[i]) >> 1);
      return true;
    case 4:
      for (size_t i = 0; i < kChannels && i < length; ++i) out[i] = in[i] + paeth(0, above[i], 0);
      for (size_t i = kChannels; i < length; ++i)
        out[i] = in[i] + paeth(out[i - kChannels], above[i], above[i - kChannels]);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Image> decodePlainPng(const uint8_t* bytes, size_t size) {
  constexpr size_t kHeaderEnd = sizeof(kSignature) + 8 + 13 + 4;
  if (size < kHeaderEnd || std::memcmp(bytes, kSignature, sizeof(kSignature)) != 0) return std::nullopt;
  const uint8_t* header = bytes + sizeof(kSignature);
  if (bigEndian32(header) != 13 || !isType(header + 4, "IHDR")) return std::nullopt;
  const uint8_t* fields = header + 8;
  const uint32_t width = bigEndian32(fields), height = bigEndian32(fields + 4);
  // 8 bits, colour with alpha, deflate, the standard filters, not interlaced.
  const uint8_t plain[5] = {8, 6, 0, 0, 0};
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      std::memcmp(fields + 8, plain, sizeof(plain)) != 0)
    return std::nullopt;

  // Only the pixel chunks and the end are read; an ancillary chunk is skipped, unless it is
  // transparency, which a picture with alpha may not have and which is then left to the other
  // decoder; any other critical chunk (a palette, another header) is too.
  std::vector<Span> pixels;
  size_t at = kHeaderEnd;
  for (;;) {
    if (size - at < 12) return std::nullopt;
    const uint32_t length = bigEndian32(bytes + at);
    const uint8_t* type = bytes + at + 4;
    if (length > size - at - 12) return std::nullopt;
    if (isType(type, "IEND")) break;
    if (isType(type, "IDAT")) {
      pixels.push_back({bytes + at + 8, length});
    } else if (!(type[0] & 0x20) || isType(type, "tRNS")) {
      return std::nullopt;
    }
    at += size_t{length} + 12;
  }
  if (pixels.empty()) return std::nullopt;

  // The stream is cut into chunks only in files of other writers; it is put back together then.
  std::vector<uint8_t> joined;
  if (pixels.size() > 1) {
    for (const Span& span : pixels) joined.insert(joined.end(), span.data, span.data + span.size);
  }
  const size_t stride = size_t{width} * kChannels;
  Inflater inflater(joined.empty() ? pixels[0].data : joined.data(),
                    joined.empty() ? pixels[0].size : joined.size(), 1 + stride);
  const std::vector<uint8_t> zeros(stride, 0);
  Image image = Image::unfilled(static_cast<int>(width), static_cast<int>(height));
  if (image.getWidth() == 0) return std::nullopt;
  const uint8_t* above = zeros.data();
  for (uint32_t row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<uint8_t*>(&image.at(0, static_cast<int>(row)));
    const uint8_t* filtered = inflater.read(1 + stride);
    if (!filtered || !unfilter(filtered[0], filtered + 1, above, out, stride)) return std::nullopt;
    above = out;
  }
  if (!inflater.endsHere()) return std::nullopt;
  return image;
}

}  // namespace engine
