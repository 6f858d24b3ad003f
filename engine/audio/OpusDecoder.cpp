/*
 * Wraps an opusfile handle over bytes held in memory, passing decoded stereo floats straight to
 * the caller.
 */
#include "engine/audio/OpusDecoder.h"

#include <opusfile.h>

#include <climits>

namespace engine {

std::unique_ptr<OpusDecoder> OpusDecoder::open(std::shared_ptr<const std::string> bytes, int& error) {
  OggOpusFile* file =
      op_open_memory(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), &error);
  if (!file) return nullptr;
  // opusfile reads the bytes in place; moving the pointer leaves the string where it is, so the
  // handle stays valid.
  return std::unique_ptr<OpusDecoder>(new OpusDecoder(std::move(bytes), file));
}

OpusDecoder::OpusDecoder(std::shared_ptr<const std::string> bytes, OggOpusFile* file)
    : _bytes(std::move(bytes)), _file(file), _length(op_pcm_total(file, -1)) {
  if (_length < 0) _length = -1;
}

OpusDecoder::~OpusDecoder() { op_free(_file); }

long OpusDecoder::read(float* out, size_t frames, std::string& problem) {
  // opusfile counts room in floats, not frames: 800 frames ask for 1600. Its answer is in frames,
  // so it is returned as it is.
  const int room = static_cast<int>(std::min<size_t>(frames * kChannels, INT_MAX));
  for (;;) {
    const int got = op_read_float_stereo(_file, out, room);
    if (got >= 0) return got;
    // A gap in the page sequence loses some audio but the stream goes on.
    if (got == OP_HOLE) continue;
    problem = "the Opus data is damaged (error " + std::to_string(got) + ")";
    return -1;
  }
}

bool OpusDecoder::rewind() { return op_pcm_seek(_file, 0) == 0; }

}  // namespace engine
