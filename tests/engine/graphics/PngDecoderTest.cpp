/*
 * Pictures made from a fixed pattern are encoded with stb, decoded by `decodePlainPng`, and
 * compared byte for byte with the source and with stb's own decoding. `pixels` and `writePng`
 * produce the files; `chunk` and `recut` rebuild them at chunk level to get layouts the writer
 * does not make itself. An empty optional from the decoder is how it declines a file, and the
 * refusal cases look for exactly that. The last test leaves the made pictures and compares
 * `Image::load` with the general decoders over the asset folder.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/graphics/PngDecoder.h"
#include "support/TestPaths.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kWidth = 37, kHeight = 23;

// Rows of every kind a picture has: empty, flat colour, ramps and noise, with alpha of each.
Bytes pixels(int channels) {
  // The fixed seed gives the same noise on each run, so a failure repeats. The ramp wraps at 256:
  // x 36, row 22, channel 3 gives 252 + 66 + 3 = 321, stored as 65.
  std::mt19937 random(3);
  Bytes out;
  for (int row = 0; row < kHeight; ++row) {
    for (int x = 0; x < kWidth; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        const int kind = row % 4;
        out.push_back(kind == 0   ? 0
                      : kind == 1 ? static_cast<uint8_t>(200 - channel * 40)
                      : kind == 2 ? static_cast<uint8_t>(x * 7 + row * 3 + channel)
                                  : static_cast<uint8_t>(random()));
      }
    }
  }
  return out;
}

Bytes writePng(const Bytes& picture, int channels, int filter) {
  // The filter is a global of stb's writer, so it is put back to -1, the writer's own choice per
  // row, before returning; otherwise later pictures would keep the forced one.
  stbi_write_force_png_filter = filter;
  Bytes out;
  const auto append = [](void* to, void* data, int size) {
    auto* bytes = static_cast<uint8_t*>(data);
    static_cast<Bytes*>(to)->insert(static_cast<Bytes*>(to)->end(), bytes, bytes + size);
  };
  stbi_write_png_to_func(append, &out, kWidth, kHeight, channels, picture.data(), kWidth * channels);
  stbi_write_force_png_filter = -1;
  return out;
}

// The general decoder's pixels, as the texture cache had them before.
Bytes generalDecode(const Bytes& png) {
  int width = 0, height = 0;
  stbi_uc* rgba =
      stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, nullptr, 4);
  // A file stb refuses gives null and so an empty vector, which then differs from any decoded
  // picture in size.
  Bytes out = rgba ? Bytes(rgba, rgba + size_t(width) * height * 4) : Bytes();
  stbi_image_free(rgba);
  return out;
}

Bytes bytesOf(const engine::Image& image) {
  // Reads the whole image as one run from its first pixel, so it relies on rows lying back to back
  // with four bytes a pixel in RGBA order.
  const auto* first = reinterpret_cast<const uint8_t*>(&image.at(0, 0));
  return Bytes(first, first + size_t(image.getWidth()) * image.getHeight() * 4);
}

std::optional<engine::Image> decode(const Bytes& png) {
  return engine::decodePlainPng(png.data(), png.size());
}

Bytes chunk(const std::string& type, const Bytes& data) {
  Bytes out;
  // The length goes first, highest byte first, and counts the data alone: three data bytes give 0
  // 0 0 3 and a chunk of 15 bytes.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(data.size() >> shift));
  for (char letter : type) out.push_back(static_cast<uint8_t>(letter));
  for (uint8_t byte : data) out.push_back(byte);
  for (int i = 0; i < 4; ++i) out.push_back(0);  // the checksum, which neither decoder reads
  return out;
}

// The file with its pixel chunk cut in three and the chunks given put before it.
Bytes recut(const Bytes& png, const Bytes& before) {
  // Skips the 8-byte signature and the 25-byte IHDR chunk (length 4, type 4, data 13, checksum 4).
  // The pixel chunk must follow directly, as it does in what `writePng` returns.
  const size_t idat = 8 + 25;
  const uint32_t length =
      uint32_t(png[idat]) << 24 | png[idat + 1] << 16 | png[idat + 2] << 8 | png[idat + 3];
  const Bytes stream(png.begin() + idat + 8, png.begin() + idat + 8 + length);
  Bytes out(png.begin(), png.begin() + idat);
  out.insert(out.end(), before.begin(), before.end());
  // The middle range is empty, so a stream of 300 bytes becomes chunks of 100, 0 and 200: the
  // decoder has to carry on across a chunk without data.
  const size_t third = stream.size() / 3;
  for (const auto& [from, to] :
       {std::pair(size_t{0}, third), std::pair(third, third), std::pair(third, stream.size())}) {
    const Bytes part = chunk("IDAT", Bytes(stream.begin() + from, stream.begin() + to));
    out.insert(out.end(), part.begin(), part.end());
  }
  // Twelve bytes of length, type and checksum surround the old pixel data; what follows them is
  // copied unchanged.
  out.insert(out.end(), png.begin() + idat + 12 + length, png.end());
  return out;
}

TEST(PngDecoderTest, DecodesEveryFilterByteForByteAsTheGeneralDecoder) {
  const Bytes picture = pixels(4);
  for (int filter = 0; filter <= 4; ++filter) {
    SCOPED_TRACE("filter " + std::to_string(filter));
    const Bytes png = writePng(picture, 4, filter);
    const auto image = decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), kWidth);
    EXPECT_EQ(image->getHeight(), kHeight);
    EXPECT_TRUE(bytesOf(*image) == picture);
    EXPECT_TRUE(bytesOf(*image) == generalDecode(png));
  }
}

TEST(PngDecoderTest, JoinsCutPixelChunksAndSkipsAncillaryOnes) {
  const Bytes picture = pixels(4);
  const auto image = decode(recut(writePng(picture, 4, 4), chunk("tEXt", {'a', 0, 'b'})));
  ASSERT_TRUE(image);
  EXPECT_TRUE(bytesOf(*image) == picture);
}

TEST(PngDecoderTest, LeavesOtherKindsAndDamagedFilesToTheGeneralDecoder) {
  const Bytes rgba = writePng(pixels(4), 4, 1);
  // The last 40 bytes are the 12 of IEND, the 4 of the pixel chunk's checksum and 24 of the
  // compressed stream, so the pixels themselves end early.
  Bytes cut(rgba.begin(), rgba.end() - 40);
  Bytes badFilter = rgba;
  // The test above shows that a recut file decodes, so a refusal here comes from the inserted
  // chunk and not from the cutting.
  Bytes transparency = recut(rgba, chunk("tRNS", {0, 0, 0, 0, 0, 0}));
  Bytes palette = recut(rgba, chunk("PLTE", {0, 0, 0}));
  Bytes interlaced = rgba;
  // Past the signature (8) and the chunk's length and type (8), byte 12 of the IHDR data is the
  // interlace method; 1 declares Adam7.
  interlaced[8 + 8 + 12] = 1;
  for (const auto& [name, png] :
       {std::pair("rgb", writePng(pixels(3), 3, 0)), std::pair("grey", writePng(pixels(1), 1, 0)),
        std::pair("cut short", cut), std::pair("transparency", transparency), std::pair("palette", palette),
        std::pair("interlaced", interlaced)}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(decode(png));
  }
}

// The pictures come out as they did when every file went to the general decoders, the JPEGs
// within rounding.
TEST(PngDecoderTest, EveryPictureOfThePackDecodesToTheGeneralDecodersBytes) {
  constexpr int kJpegRounding = 3;
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::assetsDir())) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".png" && extension != ".jpg" && extension != ".webp") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string file = *engine::FileUtils::readFullPath(entry.path().string());
    const Bytes bytes(file.begin(), file.end());
    Bytes expected;
    if (extension == ".webp") {
      int width = 0, height = 0;
      uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height);
      ASSERT_TRUE(rgba);
      expected.assign(rgba, rgba + size_t(width) * height * 4);
      WebPFree(rgba);
    } else {
      expected = generalDecode(bytes);
    }
    const auto image = engine::Image::load(entry.path().string());
    ASSERT_TRUE(image);
    const Bytes decoded = bytesOf(*image);
    // Stops here on a size mismatch, since the loop below indexes both vectors by the decoded
    // size.
    ASSERT_EQ(decoded.size(), expected.size());
    // JPEG decoders round their transforms each their own way.
    int farthest = 0;
    for (size_t i = 0; i < decoded.size(); ++i)
      farthest = std::max(farthest, std::abs(decoded[i] - expected[i]));
    // The largest difference of a single channel byte decides: 120 against 123 passes for a JPEG
    // and fails for a PNG or WebP.
    EXPECT_LE(farthest, extension == ".jpg" ? kJpegRounding : 0);
    ++pictures;
  }
  EXPECT_GT(pictures, 30);  // the pack was found: its pictures are mostly packed into sheets
}

}  // namespace
