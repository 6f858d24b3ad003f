#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"

namespace engine {

// A packaged sound file, ready to be played by any number of voices. A short one (an effect)
// is decoded once, in pieces as its voices first reach them, and its samples are kept; a long
// one (music) keeps only its bytes, and each voice streams it with a decoder of its own. Either
// way a frame decodes no more than it plays.
class AudioClip {
 public:
  // Longer files are streamed.
  static constexpr int64_t kLongestKept = 10 * AudioDecoder::kSampleRate;

  // Reads and opens the file and decodes its first piece; null, with the problem logged under
  // the file's name, when it is missing or does not decode.
  static std::shared_ptr<AudioClip> load(const std::string& path);

  // Where one voice stands in the clip.
  struct Cursor {
    size_t position = 0;
    std::unique_ptr<AudioDecoder> stream;
  };
  // Adds up to `frames` stereo frames from the cursor on, times `volume`, to `out`, starting
  // over at the end when looping. Answers the frames added: fewer than asked once a sound that
  // does not loop has ended. With no `out` the cursor moves on all the same, through the same
  // decoding, and nothing is added.
  size_t mixInto(Cursor& cursor, float* out, size_t frames, float volume, bool loop);

  // True when a voice at the cursor has nothing more to play before it starts over.
  bool hasEnded(const Cursor& cursor) const {
    return !_streamed && cursor.position >= static_cast<size_t>(_length);
  }
  bool isStreamed() const { return _streamed; }
  // The frames that the file decodes to (-1 when it does not say).
  int64_t length() const { return _length; }

 private:
  AudioClip(std::string path, std::shared_ptr<const std::string> bytes,
            std::unique_ptr<AudioDecoder> decoder);
  // Decodes a kept clip until it holds `frames` frames or has ended; answers the frames it holds.
  size_t decodeUpTo(size_t frames);
  size_t mixStream(Cursor& cursor, float* out, size_t frames, float volume, bool loop);
  // Damaged data ends the sound; it is reported once.
  void reportDamage(const std::string& problem);

  std::string _path;
  std::shared_ptr<const std::string> _bytes;
  bool _streamed;
  int64_t _length;
  // Kept clips: the samples so far, and the decoder until the end has been reached.
  std::vector<float> _samples;
  std::unique_ptr<AudioDecoder> _decoder;
  // Streamed clips: a voice's piece, decoded before it is added.
  std::vector<float> _piece;
  bool _damageReported = false;
};

}  // namespace engine
