/*
 * Turns values into a flat run of bytes and reads them back in the same order. Values of several
 * bytes go through writeByte and readByte, which advance positions counted in bits, hence the
 * steps of 8. No types or names are stored, so the reader must mirror the writer call for call.
 * Reading past the end gives zeros and sets underrun_, which later reads leave set, so one check
 * after a batch is enough.
 */
#include "Buffer.h"

#include <cstring>

#include "Log.h"

namespace {
// The length prefix is a signed 16-bit value, and this is the largest it can hold.
const int kMaxStringLength = 32767;
}

void Buffer::writeByte(uint8_t value) {
  bytes_.push_back(value);
  writePosition_ += 8;
  if (writePosition_ > size_) size_ = writePosition_;
}

uint8_t Buffer::readByte() {
  // With three bytes held, position 16 gives index 2 and is read, while 24 gives 3 and underruns
  // without moving.
  if ((readPosition_ + 7) / 8 >= static_cast<int>(bytes_.size())) {
    underrun_ = true;
    return 0;
  }
  uint8_t value = bytes_[readPosition_ / 8];
  readPosition_ += 8;
  return value;
}

// Keeps a damaged count from driving a huge loop: 1000000 with 12 bytes left becomes 12, which
// presumes at least one byte per item.
int Buffer::readBoundedCount() {
  const int count = readInt();
  if (count <= 0 || underrun_) return 0;
  const int left = bytesLeft();
  return count < left ? count : left;
}

int Buffer::bytesLeft() const {
  int left = static_cast<int>(bytes_.size()) - (readPosition_ + 7) / 8;
  return left > 0 ? left : 0;
}

void Buffer::writeBool(bool value) { writeByte(value ? 1 : 0); }

// Lowest byte first: 0x1234 goes out as 0x34, 0x12, whatever the machine's own order.
void Buffer::writeShort(int16_t value) {
  uint16_t bits = static_cast<uint16_t>(value);
  writeByte(static_cast<uint8_t>(bits & 0xFF));
  writeByte(static_cast<uint8_t>(bits >> 8));
}

void Buffer::writeInt(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) writeByte(static_cast<uint8_t>((bits >> (8 * i)) & 0xFF));
}

void Buffer::writeFloat(float value) { writeRaw(&value, sizeof(value)); }

void Buffer::writeString(const std::string& value) {
  int length = static_cast<int>(value.size());
  if (length > kMaxStringLength) {
    Log().warning() << "Buffer::writeString: text of " << length << " bytes cut to "
                    << kMaxStringLength;
    length = kMaxStringLength;
  }
  writeShort(static_cast<int16_t>(length));
  writeRaw(value.data(), length);
}

void Buffer::writeBytes(const std::vector<uint8_t>& value) {
  writeInt(static_cast<int32_t>(value.size()));
  writeRaw(value.data(), static_cast<int>(value.size()));
}

void Buffer::writeRaw(const void* data, int count) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  for (int i = 0; i < count; ++i) writeByte(bytes[i]);
}

bool Buffer::readBool() { return readByte() != 0; }

int16_t Buffer::readShort() {
  uint16_t low = readByte();
  uint16_t high = readByte();
  return static_cast<int16_t>(low | (high << 8));
}

int32_t Buffer::readInt() {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(readByte()) << (8 * i);
  return static_cast<int32_t>(bits);
}

float Buffer::readFloat() {
  float value = 0.0f;
  readRaw(&value, sizeof(value));
  return value;
}

std::string Buffer::readString() {
  int length = readShort();
  if (length <= 0) return std::string();
  // A length beyond the data (a damaged file) takes what is there.
  if (length > bytesLeft()) {
    underrun_ = true;
    length = bytesLeft();
  }
  std::string text(static_cast<std::string::size_type>(length), '\0');
  readRaw(&text[0], length);
  return text;
}

void Buffer::readBytes(std::vector<uint8_t>& out) {
  out.clear();
  int length = readInt();
  if (length <= 0) return;
  // Cut before the resize, so a damaged length cannot demand more memory than there is data.
  if (length > bytesLeft()) {
    underrun_ = true;
    length = bytesLeft();
  }
  out.resize(static_cast<std::vector<uint8_t>::size_type>(length));
  readRaw(out.data(), length);
}

void Buffer::readRaw(void* data, int count) {
  uint8_t* bytes = static_cast<uint8_t*>(data);
  for (int i = 0; i < count; ++i) bytes[i] = readByte();
}

void Buffer::clear() {
  bytes_.clear();
  size_ = readPosition_ = writePosition_ = 0;
  underrun_ = false;
}

// Leaves the read position and underrun_ alone, so a buffer already read from needs clear first.
void Buffer::assign(const void* data, int count) {
  if (count < 0) count = 0;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  bytes_.assign(bytes, bytes + count);
  size_ = 8 * count;
}
