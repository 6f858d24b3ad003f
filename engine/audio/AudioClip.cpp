/*
 * Loads a sound file and mixes it into a buffer from a cursor's position. Clips of known, moderate
 * length are decoded bit by bit into samples that their voices share; others are streamed, with a
 * decoder for each cursor. Calls on one clip must not overlap, because they share buffers. Fewer
 * frames than asked for mean that the sound ended or could not be decoded further.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

constexpr int kChannels = AudioDecoder::kChannels;
// About what one Opus packet holds.
constexpr size_t kPieceFrames = 960;

// Adds to what out already holds, so several voices can be mixed into one buffer. A frame is
// kChannels samples side by side.
void add(float* out, const float* samples, size_t frames, float volume) {
  for (size_t i = 0; i < frames * kChannels; ++i) out[i] += samples[i] * volume;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
  std::optional<std::string> read = FileUtils::getInstance().read(path);  // logs a missing file
  if (!read) return nullptr;
  auto bytes = std::make_shared<const std::string>(std::move(*read));
  std::string problem;
  std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(bytes, problem);
  if (!decoder) {
    logAssetError(path, problem);
    return nullptr;
  }
  // The first piece shows whether what follows the headers decodes.
  std::vector<float> first(kPieceFrames * kChannels);
  const long got = decoder->read(first.data(), kPieceFrames, problem);
  if (got <= 0) {
    logAssetError(path, got < 0 ? problem : "the file holds no sound");
    return nullptr;
  }
  // The decoder goes on to serve playback, so the piece read for the check must be played again.
  if (!decoder->rewind()) {
    logAssetError(path, "the file cannot be played from its start again");
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(path, std::move(bytes), std::move(decoder)));
}

// Members are initialised in declaration order, so _streamed and _length must be declared before
// _decoder, which takes the pointer they read.
AudioClip::AudioClip(std::string path, std::shared_ptr<const std::string> bytes,
                     std::unique_ptr<AudioDecoder> decoder)
    : _path(std::move(path)),
      _bytes(std::move(bytes)),
      _streamed(decoder->length() < 0 || decoder->length() > kLongestKept),
      _length(decoder->length()),
      _decoder(std::move(decoder)) {
  // Room for all of it up front: decoding in pieces then never moves the samples.
  if (!_streamed) _samples.reserve((static_cast<size_t>(_length) + kPieceFrames) * kChannels);
}

size_t AudioClip::mixInto(Cursor& cursor, float* out, size_t frames, float volume, bool loop) {
  if (_streamed) return mixStream(cursor, out, frames, volume, loop);
  size_t made = 0;
  while (made < frames) {
    // Decodes no further than this call needs, in whole pieces: position 900 and 480 frames ask
    // for 1380, which takes two pieces of 960.
    const size_t held = decodeUpTo(cursor.position + frames - made);
    if (cursor.position >= held) {
      // A clip that yielded no samples ends here even when looped, or the loop would never finish.
      if (!loop || held == 0) break;
      cursor.position = 0;
      continue;
    }
    const size_t count = std::min(frames - made, held - cursor.position);
    // A null out moves the cursor on without mixing.
    if (out) add(out + made * kChannels, _samples.data() + cursor.position * kChannels, count, volume);
    cursor.position += count;
    made += count;
  }
  return made;
}

size_t AudioClip::mixStream(Cursor& cursor, float* out, size_t frames, float volume, bool loop) {
  if (!cursor.stream) {
    // The decoder that checked the file serves the first voice; later ones open their own.
    std::string problem;
    // The move leaves _decoder null, which sends later voices to open their own over the shared
    // bytes.
    cursor.stream = _decoder ? std::move(_decoder) : AudioDecoder::open(_bytes, problem);
    if (!cursor.stream) return 0;
  }
  _piece.resize(frames * kChannels);
  size_t made = 0;
  bool rewound = false;
  while (made < frames) {
    std::string problem;
    const long got = cursor.stream->read(_piece.data(), frames - made, problem);
    if (got < 0) {
      reportDamage(problem);
      break;
    }
    if (got == 0) {
      // Twice at the end with nothing between: nothing to loop.
      if (!loop || rewound || !cursor.stream->rewind()) break;
      rewound = true;
      continue;
    }
    // Sound since the last rewind allows another, so a clip shorter than the buffer can loop
    // several times in one call.
    rewound = false;
    if (out) add(out + made * kChannels, _piece.data(), static_cast<size_t>(got), volume);
    // Keeps counting across loops, unlike the position in a kept clip.
    cursor.position += static_cast<size_t>(got);
    made += static_cast<size_t>(got);
  }
  return made;
}

// Extends the kept samples and answers how many frames are held, which may be more or fewer than
// asked. A null _decoder means nothing more will come.
size_t AudioClip::decodeUpTo(size_t frames) {
  while (_decoder && _samples.size() < frames * kChannels) {
    const size_t held = _samples.size();
    _samples.resize(held + kPieceFrames * kChannels);
    std::string problem;
    const long got = _decoder->read(_samples.data() + held, kPieceFrames, problem);
    // A kept clip is as long as the file says, whatever a resampled last piece adds.
    const size_t whole = static_cast<size_t>(_length) * kChannels;
    // With a length of 1000, a second piece of 45 frames is cut to 40. A failed read adds nothing,
    // and what was decoded before stays playable.
    _samples.resize(std::min(held + static_cast<size_t>(std::max(got, 0L)) * kChannels, whole));
    if (got <= 0 || _samples.size() == whole) {
      if (got < 0) reportDamage(problem);
      _decoder.reset();
    }
  }
  return _samples.size() / kChannels;
}

void AudioClip::reportDamage(const std::string& problem) {
  // Logs once per clip, as streamed voices could meet the same damage again and again.
  if (!std::exchange(_damageReported, true)) logAssetError(_path, problem);
}

}  // namespace engine
