/*
 * Pins down the byte layout of Buffer and its behaviour on short or damaged data. Values are
 * appended by the write calls and taken from a separate read position, so reads must follow the
 * order of the writes. When data runs out, reads return what is there with zeros for the rest and
 * set a flag that the caller can ask for afterwards. Lengths and counts found in the data are
 * limited by the bytes that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "Buffer.h"

namespace {

std::vector<uint8_t> bytesOf(const Buffer& buffer) {
  const uint8_t* data = buffer.getData();
  // An emptied buffer returns null from getData(), so the pointer is tested before it is used as a
  // range.
  return data ? std::vector<uint8_t>(data, data + buffer.getByteSize()) : std::vector<uint8_t>();
}

using Bytes = std::vector<uint8_t>;

TEST(Buffer, encodingsAreLittleEndianWithLengthPrefixes) {
  struct Case {
    const char* what;
    // The lambdas capture nothing and therefore convert to plain function pointers. In the table,
    // 258 is 0x0102 and is stored as 02 01 00 00; strings carry a two-byte length, byte blocks a
    // four-byte one, and raw data none.
    void (*write)(Buffer&);
    Bytes expected;
  } cases[] = {
      {"int 258", [](Buffer& b) { b.writeInt(258); }, {0x02, 0x01, 0x00, 0x00}},
      {"int -1", [](Buffer& b) { b.writeInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"string abc", [](Buffer& b) { b.writeString("abc"); }, {0x03, 0x00, 0x61, 0x62, 0x63}},
      {"empty string", [](Buffer& b) { b.writeString(""); }, {0x00, 0x00}},
      {"bytes", [](Buffer& b) { b.writeBytes({0x0A, 0x0B}); }, {0x02, 0x00, 0x00, 0x00, 0x0A, 0x0B}},
      {"bool true", [](Buffer& b) { b.writeBool(true); }, {0x01}},
      {"bool false", [](Buffer& b) { b.writeBool(false); }, {0x00}},
      {"float 1.0", [](Buffer& b) { b.writeFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
      {"raw", [](Buffer& b) { b.writeRaw("xy", 2); }, {0x78, 0x79}},
  };
  for (const Case& c : cases) {
    Buffer buffer;
    c.write(buffer);
    EXPECT_EQ(bytesOf(buffer), c.expected) << c.what;
  }
}

TEST(Buffer, roundTripInWriteOrder) {
  Buffer buffer;
  buffer.writeInt(-123456);
  buffer.writeBool(true);
  buffer.writeFloat(2.75f);
  buffer.writeString("hello");
  buffer.writeBytes({1, 2, 3});
  EXPECT_EQ(buffer.readInt(), -123456);
  EXPECT_TRUE(buffer.readBool());
  EXPECT_FLOAT_EQ(buffer.readFloat(), 2.75f);
  EXPECT_EQ(buffer.readString(), "hello");
  // Filled beforehand to show that readBytes replaces the content and does not append to it.
  std::vector<uint8_t> bytes{9, 9};
  buffer.readBytes(bytes);
  EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
  EXPECT_FALSE(buffer.hasUnderrun());
  EXPECT_EQ(buffer.bytesLeft(), 0);
}

TEST(Buffer, nonZeroByteReadsAsTrue) {
  Buffer buffer;
  uint8_t five = 5;
  buffer.assign(&five, 1);
  EXPECT_TRUE(buffer.readBool());
}

TEST(Buffer, readPastEndYieldsZerosKeepsPositionAndFlagsUnderrun) {
  Buffer buffer;
  uint8_t two[] = {0x02, 0x01};
  buffer.assign(two, 2);
  EXPECT_EQ(buffer.getByteSize(), 2);
  // Two of the four bytes exist; 02 01 followed by two assumed zeros gives 258.
  EXPECT_EQ(buffer.readInt(), 258);
  EXPECT_TRUE(buffer.hasUnderrun());
  EXPECT_FALSE(buffer.readBool());
  EXPECT_EQ(buffer.readString(), "");
  EXPECT_EQ(buffer.bytesLeft(), 0);
  // Back at the start, the same two bytes can be read again as a complete short.
  buffer.rewind();
  EXPECT_EQ(buffer.readShort(), 258);
}

TEST(Buffer, damagedLengthsAreClampedToTheBytesLeft) {
  Buffer buffer;
  buffer.writeShort(1000);  // a string length far beyond the data
  buffer.writeRaw("abc", 3);
  EXPECT_EQ(buffer.readString(), "abc");
  EXPECT_TRUE(buffer.hasUnderrun());

  Buffer bytes;
  bytes.writeInt(0x7FFFFFFF);  // would allocate 2 GiB if trusted
  bytes.writeRaw("\x01\x02", 2);
  std::vector<uint8_t> out;
  bytes.readBytes(out);
  EXPECT_EQ(out, (Bytes{1, 2}));
  EXPECT_TRUE(bytes.hasUnderrun());

  Buffer negative;
  // Negative lengths count as zero. Nothing is missing then, so the underrun flag stays unset,
  // unlike with the oversized lengths above.
  negative.writeInt(-5);
  negative.writeShort(-5);
  out.assign(3, 7);
  negative.readBytes(out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(negative.readString(), "");
  EXPECT_FALSE(negative.hasUnderrun());
}

// The count is limited as if an entry took at least one byte: 1000 with 6 bytes left becomes 6. A
// loop over the result therefore stays short even when the stored count is damaged.
TEST(Buffer, boundedCountNeverExceedsTheBytesLeft) {
  struct Case {
    const char* what;
    int32_t count;
    int bytesAfter;
    int expected;
  };
  const Case cases[] = {
      {"a count the bytes can hold", 3, 5, 3},
      {"exactly one byte per entry", 4, 4, 4},
      {"more entries than bytes", 1000, 6, 6},
      {"a damaged huge count", 0x7FFFFFFF, 2, 2},
      {"zero", 0, 3, 0},
      {"negative", -7, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buffer buffer;
    buffer.writeInt(c.count);
    for (int i = 0; i < c.bytesAfter; ++i) buffer.writeBool(true);
    EXPECT_EQ(c.expected, buffer.readBoundedCount());
    EXPECT_EQ(c.bytesAfter, buffer.bytesLeft()) << "only the count itself is read";
  }

  Buffer truncated;
  truncated.writeShort(9);  // half a count
  // The two bytes alone would read as 9, but no bytes are left behind them, so the limit brings
  // the count to 0.
  EXPECT_EQ(0, truncated.readBoundedCount());
  EXPECT_TRUE(truncated.hasUnderrun());
}

TEST(Buffer, clearAndAssign) {
  Buffer buffer;
  buffer.writeInt(1);
  buffer.clear();
  EXPECT_EQ(buffer.getByteSize(), 0);
  EXPECT_EQ(buffer.getData(), nullptr);
  uint8_t six[6] = {1, 0, 0, 0, 2, 0};
  buffer.assign(six, 6);
  EXPECT_EQ(buffer.getByteSize(), 6);
  // Reading starts at the first of the new bytes, so assign leaves no old read position behind.
  EXPECT_EQ(buffer.readInt(), 1);
  EXPECT_EQ(buffer.readShort(), 2);
}

TEST(Buffer, overlongStringKeepsItsFirst32767Bytes) {
  Buffer buffer;
  std::string text(40000, 'x');
  buffer.writeString(text);
  // The length is a signed two-byte number, at most 32767. The text is cut to that, so prefix and
  // content still agree and the reader stays in step.
  EXPECT_EQ(buffer.getByteSize(), 2 + 32767);
  EXPECT_EQ(buffer.readString(), std::string(32767, 'x'));
  EXPECT_FALSE(buffer.hasUnderrun());
}

}  // namespace
