/*
 * Streams 16-bit PCM to a WAV file whose header is written twice: first to hold its place, then at
 * the end with the real sizes. In between, play keeps the file's position in step with the frame
 * number.
 */
#include "host/WavRecorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iostream>

#include "host/HostOptions.h"

namespace host {

using engine::AudioEngine;

namespace {

constexpr int kBytesPerSample = 2;
constexpr size_t kHeaderBytes = 44;

// Low byte first, as WAV wants it: 0x1234 goes out as 34 12. The pointer is taken by reference and
// moves past what was written.
void put16(unsigned char*& at, uint32_t value) {
  *at++ = value & 0xff;
  *at++ = value >> 8 & 0xff;
}
void put32(unsigned char*& at, uint32_t value) {
  put16(at, value & 0xffff);
  put16(at, value >> 16);
}

}  // namespace

WavRecorder::WavRecorder(const std::string& path) : _path(path), _file(std::fopen(path.c_str(), "wb")) {
  if (!_file) throw HostError(kExitUsage, "the sound file \"" + path + "\" cannot be written");
  writeHeader();
}

WavRecorder::~WavRecorder() {
  writeHeader();
  if (std::ferror(_file) | std::fclose(_file))
    std::cerr << "orvo: the sound file \"" << _path << "\" is incomplete\n";
}

void WavRecorder::play(int64_t frame, const AudioEngine::Mix& mix) {
  static const AudioEngine::Mix kSilence{};
  // Fills a gap with silence: with _frames at 1, a mix for frame 4 comes after silent frames 1, 2
  // and 3.
  for (; _frames < frame; ++_frames) write(kSilence);
  // A frame already written is ignored, so no number takes up two places.
  if (frame < _frames) return;
  write(mix);
  ++_frames;
}

void WavRecorder::write(const AudioEngine::Mix& mix) {
  std::array<unsigned char, std::tuple_size_v<AudioEngine::Mix> * kBytesPerSample> bytes;
  unsigned char* at = bytes.data();
  for (const float sample : mix) {
    // Without the clamp a sample beyond 1 would not fit 16 bits. Full scale is 32767 either way,
    // and 0.5 becomes 16384.
    const auto value = static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * 32767));
    put16(at, static_cast<uint16_t>(value));
  }
  std::fwrite(bytes.data(), 1, bytes.size(), _file);
}

// RIFF header of PCM data; the sizes are those of the frames written so far.
void WavRecorder::writeHeader() {
  // One second, 60 frames, is 192000 bytes. The cap keeps the RIFF size below from overflowing its
  // 32 bits.
  const auto data = static_cast<uint32_t>(
      std::min<int64_t>(_frames * AudioEngine::kFramesPerGameFrame * AudioEngine::kChannels * kBytesPerSample,
                        UINT32_MAX - kHeaderBytes));
  std::array<unsigned char, kHeaderBytes> header;
  unsigned char* at = header.data();
  std::memcpy(at, "RIFF", 4);
  at += 4;
  // The RIFF size leaves out its own first 8 bytes, the tag and this number.
  put32(at, static_cast<uint32_t>(data + kHeaderBytes - 8));
  std::memcpy(at, "WAVEfmt ", 8);
  at += 8;
  put32(at, 16);
  put16(at, 1);  // PCM
  put16(at, AudioEngine::kChannels);
  put32(at, AudioEngine::kSampleRate);
  put32(at, AudioEngine::kSampleRate * AudioEngine::kChannels * kBytesPerSample);
  put16(at, AudioEngine::kChannels * kBytesPerSample);
  put16(at, 8 * kBytesPerSample);
  std::memcpy(at, "data", 4);
  at += 4;
  put32(at, data);
  const long end = std::ftell(_file);
  std::fseek(_file, 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), _file);
  // On the first call the position already stands behind the header, where the samples begin;
  // later it must return to the end.
  if (end > static_cast<long>(kHeaderBytes)) std::fseek(_file, end, SEEK_SET);
}

}  // namespace host
