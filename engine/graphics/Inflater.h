#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Decompresses a zlib stream (a two-byte header, then deflate blocks) a piece at a time, keeping
// only the last 32 KiB that later pieces may copy from. Runs of one byte or a short pattern, which
// most of a picture with empty space is made of, are copied 16 bytes at a time. Its checksum is not
// checked. Anything else out of place (a bad code, a copy from before the start, a read past the
// end) fails the stream.
class Inflater {
 public:
  // Reads pieces of at most `largestPiece` bytes from the stream, which must outlive this.
  Inflater(const uint8_t* stream, size_t size, size_t largestPiece);

  // The next `count` bytes, valid until the next call; null when the stream ends before them or
  // is damaged.
  const uint8_t* read(size_t count);
  // True when the stream's last block ends here, after the bytes read.
  bool endsHere();

  // A block's code: a table of the codes of up to kFastBits bits, and the canonical counts for
  // longer ones.
  struct Code {
    static constexpr int kFastBits = 10;
    static constexpr int kLongest = 15;
    uint16_t fast[1 << kFastBits];  // symbol << 4 | code length, 0 where none that short fits
    uint16_t count[kLongest + 1];
    uint16_t first[kLongest + 1];   // the first code of each length
    uint16_t offset[kLongest + 1];  // where that length's symbols start in `symbols`
    uint16_t symbols[288];
  };

 private:
  bool fail() {
    _failed = true;
    return false;
  }
  void refill();
  uint32_t take(int bits);
  // The next symbol of the code, or -1 for a code the block does not have.
  int decode(const Code& code);
  bool startBlock();
  bool readCodes();
  // Decodes until `target` bytes are held, or the last block has ended.
  bool produce(size_t target);
  // Decodes a coded block until `target` bytes are held or the block ends.
  bool produceCoded(size_t target);
  bool pastEnd() const { return _position * 8 - _bitCount > _size * 8; }

  const uint8_t* _stream;
  size_t _size;
  size_t _position = 0;  // bytes taken into the bit buffer, zeros past the end included
  uint64_t _bits = 0;
  int _bitCount = 0;

  enum class Block { None, Stored, Coded } _block = Block::None;
  bool _lastBlock = false;
  bool _ended = false;
  bool _failed = false;
  size_t _storedLeft = 0;
  Code _literals{}, _distances{};

  // Left as allocated: only bytes already decoded are read from it.
  size_t _windowSize;
  std::unique_ptr<uint8_t[]> _window;
  size_t _read = 0, _write = 0;
};

}  // namespace engine
