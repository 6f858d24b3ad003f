#pragma once

#include "engine/audio/AudioDecoder.h"

struct OggOpusFile;

namespace engine {

// Ogg Opus through libopusfile, which always decodes at 48 kHz.
class OpusDecoder final : public AudioDecoder {
 public:
  // Null when the bytes are no Ogg Opus stream.
  static std::unique_ptr<OpusDecoder> open(std::shared_ptr<const std::string> bytes, int& error);
  ~OpusDecoder() override;

  long read(float* out, size_t frames, std::string& problem) override;
  bool rewind() override;
  int64_t length() const override { return _length; }

 private:
  OpusDecoder(std::shared_ptr<const std::string> bytes, OggOpusFile* file);

  // The decoder reads from these bytes for as long as it lives.
  std::shared_ptr<const std::string> _bytes;
  OggOpusFile* _file;
  int64_t _length;
};

}  // namespace engine
