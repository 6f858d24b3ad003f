/*
 * Finds the right decoder by trying each library on the bytes, Opus before Vorbis, and taking the
 * first that opens them.
 */
#include "engine/audio/AudioDecoder.h"

#include "engine/audio/OpusDecoder.h"
#include "engine/audio/VorbisDecoder.h"

namespace engine {

std::unique_ptr<AudioDecoder> AudioDecoder::open(std::shared_ptr<const std::string> bytes,
                                                 std::string& problem) {
  int opusError = 0, vorbisError = 0;
  if (auto opus = OpusDecoder::open(bytes, opusError)) return opus;
  if (auto vorbis = VorbisDecoder::open(bytes, vorbisError)) return vorbis;
  // Reached only when both refused, so both codes are reported.
  problem = "not an Ogg Opus or Ogg Vorbis file (opusfile error " + std::to_string(opusError) +
            ", vorbisfile error " + std::to_string(vorbisError) + ")";
  return nullptr;
}

}  // namespace engine
