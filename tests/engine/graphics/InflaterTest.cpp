#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "engine/graphics/Inflater.h"

namespace {

using engine::Inflater;
using Bytes = std::vector<uint8_t>;

// What a picture's rows hold: long empty runs, pixels repeating every few bytes, smooth ramps and noise,
// and a stretch of noise again 32000 bytes on, for copies from as far back as a stream may reach.
Bytes pictureLike() {
  std::mt19937 random(7);
  Bytes data;
  for (int part = 0; part < 40; ++part) {
    data.insert(data.end(), 3000 + part * 97, 0);
    for (int period : {2, 3, 4, 5, 7}) {
      for (int i = 0; i < 600; ++i)
        data.push_back(static_cast<uint8_t>(i % period == 0 ? 255 : part * 13 + i % period));
    }
    for (int i = 0; i < 1500; ++i) data.push_back(static_cast<uint8_t>(i / 7 + part));
    for (int i = 0; i < 700; ++i) data.push_back(static_cast<uint8_t>(random()));
  }
  const Bytes noise(data.end() - 700, data.end());
  data.insert(data.end(), 32000 - 700, 1);
  data.insert(data.end(), noise.begin(), noise.end());
  return data;
}

Bytes compress(const Bytes& data, int level, int strategy) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  Bytes out(deflateBound(&stream, data.size()));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Writes deflate's bits: fields first bit first, codes last bit first.
struct BitWriter {
  BitWriter() {
    // The stream's header: deflate with a 32 KiB window, no dictionary.
    bytes.push_back(0x78);
    bytes.push_back(0x01);
  }
  Bytes bytes;
  int used = 8;
  void bits(uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit, ++used) {
      if (used == 8) bytes.push_back(0), used = 0;
      bytes.back() |= static_cast<uint8_t>(((value >> bit) & 1) << used);
    }
  }
  void code(uint32_t value, int count) {
    for (int bit = count - 1; bit >= 0; --bit) bits(value >> bit, 1);
  }
};

// Reads the whole stream in pieces of the size; false as soon as a piece fails.
bool readAll(Inflater& inflater, const Bytes& expected, size_t piece, Bytes& got) {
  for (size_t at = 0; at < expected.size(); at += piece) {
    const size_t count = std::min(piece, expected.size() - at);
    const uint8_t* bytes = inflater.read(count);
    if (!bytes) return false;
    got.insert(got.end(), bytes, bytes + count);
  }
  return true;
}

TEST(InflaterTest, ReadsStoredFixedAndDynamicBlocksInPiecesOfAnySize) {
  const Bytes data = pictureLike();
  const struct {
    int level, strategy;
  } kinds[] = {
      {0, Z_DEFAULT_STRATEGY}, {1, Z_DEFAULT_STRATEGY}, {9, Z_DEFAULT_STRATEGY}, {6, Z_FIXED}, {6, Z_RLE},
      {6, Z_HUFFMAN_ONLY}};
  for (const auto& kind : kinds) {
    const Bytes stream = compress(data, kind.level, kind.strategy);
    for (size_t piece : {size_t{1}, size_t{7}, size_t{4097}, size_t{40000}}) {
      SCOPED_TRACE(testing::Message()
                   << "level " << kind.level << ", strategy " << kind.strategy << ", piece " << piece);
      Inflater inflater(stream.data(), stream.size(), piece);
      Bytes got;
      ASSERT_TRUE(readAll(inflater, data, piece, got));
      EXPECT_TRUE(got == data);
      EXPECT_TRUE(inflater.endsHere());
    }
  }
}

TEST(InflaterTest, RefusesDamagedOrLongerStreams) {
  const Bytes data = pictureLike();
  const Bytes stream = compress(data, 6, Z_DEFAULT_STRATEGY);
  Bytes got;
  {
    SCOPED_TRACE("cut short");
    const Bytes cut(stream.begin(), stream.begin() + stream.size() / 2);
    Inflater inflater(cut.data(), cut.size(), 4096);
    EXPECT_FALSE(readAll(inflater, data, 4096, got) && inflater.endsHere());
  }
  {
    SCOPED_TRACE("more bytes than read");
    Inflater inflater(stream.data(), stream.size(), data.size());
    EXPECT_NE(inflater.read(data.size() - 1), nullptr);
    EXPECT_FALSE(inflater.endsHere());
  }
  for (const Bytes& header : {Bytes{0x78, 0x9d}, Bytes{0x78, 0xbb}, Bytes{0x79, 0x9c}}) {
    SCOPED_TRACE("header " + std::to_string(header[0]) + " " + std::to_string(header[1]));
    Bytes wrong = stream;
    std::copy(header.begin(), header.end(), wrong.begin());
    Inflater inflater(wrong.data(), wrong.size(), 4096);
    EXPECT_EQ(inflater.read(1), nullptr);
  }
  BitWriter blockType3, badStored, copyBeforeStart, withoutEnd;
  blockType3.bits(0b111, 3);
  badStored.bits(0b001, 3);
  badStored.bits(0, 5);
  badStored.bits(5, 16);
  badStored.bits(5, 16);
  // A fixed block whose first symbol copies 3 bytes from 1 back.
  copyBeforeStart.bits(0b011, 3);
  copyBeforeStart.code(0b0000001, 7);
  copyBeforeStart.code(0, 5);
  // A fixed block with one literal and no end: the bits run out.
  withoutEnd.bits(0b011, 3);
  withoutEnd.code(0x30 + 'a', 8);
  for (const auto& [name, writer] :
       {std::pair("block type 3", blockType3), std::pair("stored length", badStored),
        std::pair("copy before the start", copyBeforeStart), std::pair("no end", withoutEnd)}) {
    SCOPED_TRACE(name);
    Inflater inflater(writer.bytes.data(), writer.bytes.size(), 16);
    const uint8_t* first = inflater.read(1);
    EXPECT_FALSE(first && inflater.endsHere());
  }
}

}  // namespace
