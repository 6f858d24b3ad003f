#include "engine/graphics/Inflater.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

constexpr size_t kHistory = 32768;
// Room past the bytes asked for: a copy ends at most 258 bytes on, and writes 16 bytes past it.
constexpr size_t kSlack = 258 + 32;
// Pieces are shifted back to the window's start only once this much has been decoded past them.
constexpr size_t kLeastWindow = 128 * 1024;

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block lists the lengths of its code-length code.
constexpr uint8_t kLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

uint32_t reversed(uint32_t code, int length) {
  uint32_t out = 0;
  for (int bit = 0; bit < length; ++bit) out |= ((code >> bit) & 1) << (length - 1 - bit);
  return out;
}

// False for lengths that give more codes than bits can tell apart; fewer is allowed, and a code
// left out fails when it is met.
bool buildCode(const uint8_t* lengths, size_t symbols, Inflater::Code& code) {
  using Code = Inflater::Code;
  std::fill(std::begin(code.count), std::end(code.count), 0);
  for (size_t symbol = 0; symbol < symbols; ++symbol) ++code.count[lengths[symbol]];
  code.count[0] = 0;
  int left = 1;
  for (int length = 1; length <= Code::kLongest; ++length) {
    left = (left << 1) - code.count[length];
    if (left < 0) return false;
  }
  uint32_t next = 0, index = 0;
  for (int length = 1; length <= Code::kLongest; ++length) {
    next = (next + code.count[length - 1]) << 1;
    code.first[length] = static_cast<uint16_t>(next);
    code.offset[length] = static_cast<uint16_t>(index);
    index += code.count[length];
  }
  uint16_t placed[Code::kLongest + 1] = {};
  for (size_t symbol = 0; symbol < symbols; ++symbol) {
    const int length = lengths[symbol];
    if (length) code.symbols[code.offset[length] + placed[length]++] = static_cast<uint16_t>(symbol);
  }
  std::fill(std::begin(code.fast), std::end(code.fast), 0);
  for (int length = 1; length <= Code::kFastBits; ++length) {
    for (uint32_t rank = 0; rank < code.count[length]; ++rank) {
      const uint16_t entry = static_cast<uint16_t>(code.symbols[code.offset[length] + rank] << 4 | length);
      for (uint32_t bits = reversed(code.first[length] + rank, length); bits < (1u << Code::kFastBits);
           bits += 1u << length)
        code.fast[bits] = entry;
    }
  }
  return true;
}

// Copies `length` bytes to `out` from `distance` bytes before it, as a byte-by-byte copy would
// where the two overlap. May write up to 16 bytes past them.
inline void copyBack(uint8_t* out, size_t distance, size_t length) {
  const uint8_t* from = out - distance;
  if (distance >= length) {
    std::memcpy(out, from, length);
  } else if (distance == 1) {
    std::memset(out, *from, length);
  } else if (distance >= 16) {
    for (size_t i = 0; i < length; i += 16) std::memcpy(out + i, from + i, 16);
  } else if (distance >= 8) {
    for (size_t i = 0; i < length; i += 8) std::memcpy(out + i, from + i, 8);
  } else {
    // A short pattern (an empty or a flat pixel, most often): 16 bytes of it are made once and
    // stored again and again, each time as many whole lengths of it on as fit in 16 bytes.
    uint8_t pattern[16];
    std::memcpy(pattern, from, distance);
    for (size_t filled = distance; filled < sizeof pattern; filled *= 2)
      std::memcpy(pattern + filled, pattern, std::min(filled, sizeof pattern - filled));
    const size_t step = sizeof pattern / distance * distance;
    for (size_t i = 0; i < length; i += step) std::memcpy(out + i, pattern, sizeof pattern);
  }
}

}  // namespace

Inflater::Inflater(const uint8_t* stream, size_t size, size_t largestPiece)
    : _stream(stream),
      _size(size),
      _windowSize(std::max(kLeastWindow, kHistory + largestPiece) + kSlack),
      _window(new uint8_t[_windowSize]) {
  // The header: deflate, no preset dictionary, and its check bits right.
  if (size < 2) {
    fail();
    return;
  }
  const unsigned method = stream[0], flags = stream[1];
  if ((method & 0x0f) != 8 || (flags & 0x20) || (method * 256 + flags) % 31 != 0) fail();
  _position = 2;
}

void Inflater::refill() {
  if (_size - std::min(_position, _size) >= 8) {
    // A word at a time: the bits above the count are those of the next byte, loaded again next time.
    const uint8_t* at = _stream + _position;
    uint64_t word = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(&word, at, sizeof word);  // one load: the stream's order is the machine's
#else
    for (int byte = 7; byte >= 0; --byte) word = word << 8 | at[byte];
#endif
    _bits |= word << _bitCount;
    _position += (63 - _bitCount) >> 3;
    _bitCount |= 56;
    return;
  }
  for (; _bitCount <= 56; _bitCount += 8, ++_position)
    _bits |= uint64_t{_position < _size ? _stream[_position] : uint8_t{0}} << _bitCount;
}

uint32_t Inflater::take(int bits) {
  if (_bitCount < bits) refill();
  const auto value = static_cast<uint32_t>(_bits & ((uint64_t{1} << bits) - 1));
  _bits >>= bits;
  _bitCount -= bits;
  return value;
}

int Inflater::decode(const Code& code) {
  if (_bitCount < Code::kLongest) refill();
  const uint16_t entry = code.fast[_bits & ((1u << Code::kFastBits) - 1)];
  if (entry) {
    const int length = entry & 15;
    _bits >>= length;
    _bitCount -= length;
    return entry >> 4;
  }
  // Longer codes, a bit at a time, first bit first.
  uint32_t value = 0;
  for (int length = 1; length <= Code::kLongest; ++length) {
    value = value << 1 | static_cast<uint32_t>((_bits >> (length - 1)) & 1);
    if (length <= Code::kFastBits) continue;
    if (value >= code.first[length] && value - code.first[length] < code.count[length]) {
      _bits >>= length;
      _bitCount -= length;
      return code.symbols[code.offset[length] + value - code.first[length]];
    }
  }
  return -1;
}

bool Inflater::readCodes() {
  const size_t literals = take(5) + 257, distances = take(5) + 1, lengthCodes = take(4) + 4;
  if (literals > 286 || distances > 30) return fail();
  uint8_t lengthsOfLengths[19] = {};
  for (size_t i = 0; i < lengthCodes; ++i) lengthsOfLengths[kLengthOrder[i]] = static_cast<uint8_t>(take(3));
  Code lengthCode;
  if (!buildCode(lengthsOfLengths, 19, lengthCode)) return fail();
  uint8_t lengths[286 + 30];
  const size_t total = literals + distances;
  for (size_t n = 0; n < total;) {
    const int symbol = decode(lengthCode);
    if (symbol < 0) return fail();
    if (symbol < 16) {
      lengths[n++] = static_cast<uint8_t>(symbol);
      continue;
    }
    if (symbol == 16 && n == 0) return fail();
    const uint8_t fill = symbol == 16 ? lengths[n - 1] : 0;
    const size_t repeat = symbol == 16 ? 3 + take(2) : symbol == 17 ? 3 + take(3) : 11 + take(7);
    if (total - n < repeat) return fail();
    std::memset(lengths + n, fill, repeat);
    n += repeat;
  }
  // A block that cannot end is damaged.
  if (lengths[256] == 0) return fail();
  if (!buildCode(lengths, literals, _literals) || !buildCode(lengths + literals, distances, _distances))
    return fail();
  return true;
}

bool Inflater::startBlock() {
  _lastBlock = take(1) != 0;
  const uint32_t type = take(2);
  if (type == 0) {
    take(_bitCount % 8);
    const uint32_t length = take(16), check = take(16);
    if (length != (~check & 0xffff)) return fail();
    // The whole bytes still in the bit buffer are given back: the block's bytes are copied as they are.
    _position -= static_cast<size_t>(_bitCount / 8);
    _bits = 0;
    _bitCount = 0;
    if (_position > _size) return fail();
    _storedLeft = length;
    _block = Block::Stored;
  } else if (type == 1) {
    uint8_t lengths[288 + 30];
    std::fill(lengths, lengths + 144, 8);
    std::fill(lengths + 144, lengths + 256, 9);
    std::fill(lengths + 256, lengths + 280, 7);
    std::fill(lengths + 280, lengths + 288, 8);
    std::fill(lengths + 288, lengths + 318, 5);
    buildCode(lengths, 288, _literals);
    buildCode(lengths + 288, 30, _distances);
    _block = Block::Coded;
  } else if (type == 2) {
    if (!readCodes()) return false;
    _block = Block::Coded;
  } else {
    return fail();
  }
  return !pastEnd() || fail();
}

bool Inflater::produce(size_t target) {
  while (_write < target) {
    if (_block == Block::None) {
      if (_lastBlock) {
        _ended = true;
        return false;
      }
      if (!startBlock()) return false;
    } else if (_block == Block::Stored) {
      if (_storedLeft == 0) {
        _block = Block::None;
        continue;
      }
      const size_t count = std::min(_storedLeft, target - _write);
      if (_size - _position < count) return fail();
      std::memcpy(_window.get() + _write, _stream + _position, count);
      _write += count;
      _position += count;
      _storedLeft -= count;
    } else if (!produceCoded(target)) {
      return false;
    }
  }
  return true;
}

bool Inflater::produceCoded(size_t target) {
  // The bit buffer and the write position are kept in locals: a byte stored through the window
  // could otherwise be the members, which would be read again after every store.
  uint64_t bits = _bits;
  int bitCount = _bitCount;
  size_t write = _write;
  uint8_t* const window = _window.get();
  const auto store = [&] {
    _bits = bits;
    _bitCount = bitCount;
    _write = write;
  };
  const auto load = [&] {
    bits = _bits;
    bitCount = _bitCount;
  };
  const auto failHere = [&] {
    store();
    return fail();
  };
  // A code longer than the table's reach is read bit by bit, by decode().
  const auto next = [&](const Code& code) {
    const uint16_t entry = code.fast[bits & ((1u << Code::kFastBits) - 1)];
    if (entry) {
      bits >>= entry & 15;
      bitCount -= entry & 15;
      return entry >> 4;
    }
    store();
    const int symbol = decode(code);
    load();
    return symbol;
  };
  const auto extra = [&](int count) {
    const auto value = static_cast<uint32_t>(bits & ((uint64_t{1} << count) - 1));
    bits >>= count;
    bitCount -= count;
    return value;
  };
  while (write < target) {
    // A refill leaves at least 56 bits: enough for a whole copy, its codes and their extra bits.
    if (bitCount < 48) {
      store();
      refill();
      load();
    }
    const int symbol = next(_literals);
    if (symbol < 256) {
      if (symbol < 0) return failHere();
      window[write++] = static_cast<uint8_t>(symbol);
      continue;
    }
    if (symbol == 256) {
      store();
      _block = Block::None;
      return !pastEnd() || fail();
    }
    if (symbol > 285) return failHere();
    const size_t length = kLengthBase[symbol - 257] + extra(kLengthExtra[symbol - 257]);
    const int code = next(_distances);
    if (code < 0 || code >= 30) return failHere();
    const size_t distance = kDistanceBase[code] + extra(kDistanceExtra[code]);
    if (distance > write) return failHere();
    copyBack(window + write, distance, length);
    write += length;
    if (_position * 8 - bitCount > _size * 8) return failHere();  // read past the end
  }
  store();
  return true;
}

const uint8_t* Inflater::read(size_t count) {
  if (_failed || count > _windowSize - kHistory - kSlack) return nullptr;
  if (_read + count + kSlack > _windowSize) {
    // Keep the history later copies may reach, and what is decoded but not yet read.
    const size_t shift = _read - kHistory;
    std::memmove(_window.get(), _window.get() + shift, _write - shift);
    _read -= shift;
    _write -= shift;
  }
  if (!produce(_read + count)) return nullptr;
  const uint8_t* piece = _window.get() + _read;
  _read += count;
  return piece;
}

bool Inflater::endsHere() {
  if (_failed || !read(0)) return false;
  const size_t held = _write;
  return held == _read && !produce(_write + 1) && !_failed && _write == held && !pastEnd();
}

}  // namespace engine
