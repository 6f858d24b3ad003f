/*
 * Decodes Vorbis from memory and resamples it to the mixer's rate. read pulls pieces through
 * decodeMore into _source, interpolates between neighbouring frames at _phase, then drops the
 * frames it has passed. What is left in _source and _phase carries over, so consecutive reads join
 * up; rewind clears both.
 */
#include "engine/audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kPieceFrames = 1024;
// Rates beyond these are no sound file's: they would make a frame decode far more than it plays.
constexpr long kLowestRate = 4000, kHighestRate = 384000;

}  // namespace

// libvorbisfile reads through callbacks; these read the bytes in memory.
struct VorbisDecoder::File {
  OggVorbis_File vorbis{};
  const std::string* bytes = nullptr;
  size_t offset = 0;

  static size_t read(void* to, size_t size, size_t count, void* source) {
    File& file = *static_cast<File*>(source);
    // offset never passes the size, since seek refuses targets beyond it, so left cannot wrap
    // below zero. At the end 0 is returned, which vorbisfile takes as the end of the data.
    const size_t wanted = size * count, left = file.bytes->size() - file.offset;
    const size_t taken = std::min(wanted, left);
    std::memcpy(to, file.bytes->data() + file.offset, taken);
    file.offset += taken;
    return size ? taken / size : 0;
  }
  static int seek(void* source, ogg_int64_t offset, int whence) {
    File& file = *static_cast<File*>(source);
    const auto base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.offset : file.bytes->size();
    const ogg_int64_t to = static_cast<ogg_int64_t>(base) + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(file.bytes->size())) return -1;
    file.offset = static_cast<size_t>(to);
    return 0;
  }
  static long tell(void* source) { return static_cast<long>(static_cast<File*>(source)->offset); }
};

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(std::shared_ptr<const std::string> bytes, int& error) {
  auto file = std::make_unique<File>();
  // vorbisfile keeps the address of File and reads through it later, so File lives on the heap and
  // stays put when its owner moves. No close callback is given because the shared pointer owns the
  // bytes.
  file->bytes = bytes.get();
  const ov_callbacks callbacks{&File::read, &File::seek, nullptr, &File::tell};
  error = ov_open_callbacks(file.get(), &file->vorbis, nullptr, 0, callbacks);
  if (error != 0) return nullptr;
  const vorbis_info* info = ov_info(&file->vorbis, -1);
  if (!info || info->rate < kLowestRate || info->rate > kHighestRate) {
    // No VorbisDecoder exists yet whose destructor would free this.
    ov_clear(&file->vorbis);
    error = OV_EBADHEADER;
    return nullptr;
  }
  return std::unique_ptr<VorbisDecoder>(new VorbisDecoder(std::move(bytes), std::move(file)));
}

VorbisDecoder::VorbisDecoder(std::shared_ptr<const std::string> bytes, std::unique_ptr<File> file)
    : _bytes(std::move(bytes)), _file(std::move(file)) {
  _rate = static_cast<int>(ov_info(&_file->vorbis, -1)->rate);
  const ogg_int64_t total = ov_pcm_total(&_file->vorbis, -1);
  // Converts from the file's rate: 88200 frames at 44100 Hz become 96000.
  if (total >= 0) _length = total * kSampleRate / _rate;
}

VorbisDecoder::~VorbisDecoder() { ov_clear(&_file->vorbis); }

bool VorbisDecoder::decodeMore(std::string& problem, bool& damaged) {
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    const long got = ov_read_float(&_file->vorbis, &channels, kPieceFrames, &section);
    if (got == 0) return false;
    // A hole in the data loses some audio but the stream goes on.
    if (got == OV_HOLE) continue;
    if (got < 0) {
      problem = "the Vorbis data is damaged (error " + std::to_string(got) + ")";
      damaged = true;
      return false;
    }
    // Chained files can change their channel count between sections, so it is looked up for each
    // piece. A mono channel is written to both sides, keeping _source stereo.
    const vorbis_info* info = ov_info(&_file->vorbis, section);
    const bool stereo = info && info->channels > 1;
    for (long i = 0; i < got; ++i) {
      _source.push_back(channels[0][i]);
      _source.push_back(channels[stereo ? 1 : 0][i]);
    }
    return true;
  }
}

long VorbisDecoder::read(float* out, size_t frames, std::string& problem) {
  bool damaged = false;
  // Source frames per output frame: at 44100 Hz it is 0.91875, so the third output frame stands at
  // 1.8375 and blends frames 1 and 2, with weight 0.8375 on the latter.
  const double step = static_cast<double>(_rate) / kSampleRate;
  size_t made = 0;
  while (made < frames) {
    // The frame at the phase and the one after it are needed to interpolate.
    const auto first = static_cast<size_t>(_phase);
    if ((first + 2) * kChannels > _source.size() && !decodeMore(problem, damaged)) break;
    // One piece may be too short to reach the second frame, so the check is repeated.
    if ((first + 2) * kChannels > _source.size()) continue;
    const float weight = static_cast<float>(_phase - static_cast<double>(first));
    for (int c = 0; c < kChannels; ++c) {
      const float a = _source[first * kChannels + c], b = _source[(first + 1) * kChannels + c];
      out[made * kChannels + c] = a + (b - a) * weight;
    }
    ++made;
    _phase += step;
  }
  // What lies wholly behind the phase is used up.
  const auto used = std::min(static_cast<size_t>(_phase), _source.size() / kChannels);
  _source.erase(_source.begin(), _source.begin() + static_cast<long>(used * kChannels));
  // For rates above the mixer's, a step can carry the phase past the last held frame; the excess
  // stays in _phase and skips into the next piece.
  _phase -= static_cast<double>(used);
  // Frames made before the damage are still handed out.
  if (damaged && made == 0) return -1;
  return static_cast<long>(made);
}

bool VorbisDecoder::rewind() {
  _source.clear();
  _phase = 0;
  return ov_pcm_seek(&_file->vorbis, 0) == 0;
}

}  // namespace engine
