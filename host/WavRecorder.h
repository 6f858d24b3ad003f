#pragma once

#include <cstdio>
#include <string>

#include "host/AudioSink.h"

namespace host {

// Writes the whole run's sound to a WAV file (16-bit stereo at 48 kHz) frame by frame: frame n
// is sample frames n × 800 to n × 800 + 799, and frames that sent nothing (frame 0, before the
// first) are silent. The header gets its sizes when the recorder is destroyed.
class WavRecorder final : public AudioSink {
 public:
  // Throws HostError when the file cannot be written.
  explicit WavRecorder(const std::string& path);
  ~WavRecorder() override;
  WavRecorder(const WavRecorder&) = delete;
  WavRecorder& operator=(const WavRecorder&) = delete;

  void play(int64_t frame, const engine::AudioEngine::Mix& mix) override;

 private:
  void write(const engine::AudioEngine::Mix& mix);
  void writeHeader();

  std::string _path;
  std::FILE* _file;
  // Frames written so far: the next one is this number.
  int64_t _frames = 0;
};

}  // namespace host
