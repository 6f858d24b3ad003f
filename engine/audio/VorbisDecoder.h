#pragma once

#include <vector>

#include "engine/audio/AudioDecoder.h"

namespace engine {

// Ogg Vorbis through libvorbisfile, mono or stereo (further channels are left out), brought to
// 48 kHz by linear interpolation when it was made at another rate.
class VorbisDecoder final : public AudioDecoder {
 public:
  // Null when the bytes are no Ogg Vorbis stream.
  static std::unique_ptr<VorbisDecoder> open(std::shared_ptr<const std::string> bytes, int& error);
  ~VorbisDecoder() override;

  long read(float* out, size_t frames, std::string& problem) override;
  bool rewind() override;
  int64_t length() const override { return _length; }

 private:
  struct File;
  VorbisDecoder(std::shared_ptr<const std::string> bytes, std::unique_ptr<File> file);
  // Appends the next piece of the file, at its own rate, to _source; false at its end.
  bool decodeMore(std::string& problem, bool& damaged);

  std::shared_ptr<const std::string> _bytes;
  std::unique_ptr<File> _file;
  int _rate = kSampleRate;
  int64_t _length = -1;
  // Frames decoded at the file's rate and not yet used up, and where the output stands
  // between the first two of them.
  std::vector<float> _source;
  double _phase = 0;
};

}  // namespace engine
