#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Turns a compressed sound file held in memory into interleaved stereo float samples at the
// mixer's rate, a piece at a time.
class AudioDecoder {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  virtual ~AudioDecoder() = default;
  // Ogg Opus or Ogg Vorbis; null, with the reason in `problem`, for anything else or a file whose
  // headers are damaged.
  static std::unique_ptr<AudioDecoder> open(std::shared_ptr<const std::string> bytes, std::string& problem);

  // Decodes up to `frames` stereo frames into `out`: fewer than asked is normal, 0 is the end
  // and -1 damaged data (the reason in `problem`).
  virtual long read(float* out, size_t frames, std::string& problem) = 0;
  // Back to the first sample; false when the file cannot seek there.
  virtual bool rewind() = 0;
  // The frames the whole file decodes to, or -1 when the file does not say.
  virtual int64_t length() const = 0;
};

}  // namespace engine
