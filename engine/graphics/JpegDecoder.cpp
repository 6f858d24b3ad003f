#include "engine/graphics/JpegDecoder.h"

// clang-format off: jpeglib.h needs the standard C declarations before it.
#include <jpeglib.h>

#include <cstdio>
// clang-format on

#include <algorithm>
#include <csetjmp>

namespace engine {

namespace {

struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void escape(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<Failure*>(decoder->err)->escape, 1);
}

void keepQuiet(j_common_ptr) {}

// Fills the picture; false when the decoder gave up. No object with a destructor may live in
// here, since a failure leaves by longjmp.
bool decodeInto(jpeg_decompress_struct& decoder, Failure& failure, const uint8_t* bytes, size_t size,
                std::optional<Image>& image) {
  if (setjmp(failure.escape)) return false;
  jpeg_mem_src(&decoder, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return false;
  if (static_cast<int64_t>(decoder.image_width) * decoder.image_height > Image::kMostPixels) return false;
  decoder.out_color_space = JCS_EXT_RGBA;
  if (!jpeg_start_decompress(&decoder)) return false;
  image = Image::unfilled(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
  if (image->getWidth() == 0) return false;
  // Rows are asked for a band at a time, as many as the decoder makes in one go: asked for
  // fewer, it makes them in a buffer of its own and copies them out.
  constexpr int kBand = 16;
  JSAMPROW rows[kBand];
  while (decoder.output_scanline < decoder.output_height) {
    const JDIMENSION first = decoder.output_scanline;
    const JDIMENSION count = std::min<JDIMENSION>(kBand, decoder.output_height - first);
    for (JDIMENSION i = 0; i < count; ++i)
      rows[i] = reinterpret_cast<JSAMPROW>(&image->at(0, static_cast<int>(first + i)));
    if (jpeg_read_scanlines(&decoder, rows, count) == 0) return false;
  }
  jpeg_finish_decompress(&decoder);
  // A damaged stream is only warned about, and decoded as far as it goes: that is a doubt.
  return failure.manager.num_warnings == 0;
}

}  // namespace

std::optional<Image> decodeJpeg(const uint8_t* bytes, size_t size) {
  jpeg_decompress_struct decoder{};
  Failure failure{};
  decoder.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = escape;
  failure.manager.output_message = keepQuiet;
  jpeg_create_decompress(&decoder);
  std::optional<Image> image;
  const bool decoded = decodeInto(decoder, failure, bytes, size, image);
  jpeg_destroy_decompress(&decoder);
  if (!decoded) return std::nullopt;
  return image;
}

}  // namespace engine
