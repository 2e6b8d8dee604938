#ifndef KGE_BUFFER_H
#define KGE_BUFFER_H

#include <cstdint>
#include <string>
#include <vector>

// The medium of every saved state: a growable byte array with a write position at the end
// and an independent read position. Integers are little-endian; strings carry a 16-bit
// length. Reading past the end yields zero bytes and sets the underrun flag, which readers
// of files from disk test to tell a truncated record from real zeros.
class Buffer {
 public:
  Buffer() = default;
  virtual ~Buffer() = default;

  void writeBool(bool value);
  void writeShort(int16_t value);
  void writeInt(int32_t value);
  void writeFloat(float value);
  // Texts of 32768 bytes or more keep their first 32767 bytes (a WARNING is logged).
  void writeString(const std::string& value);
  void writeBytes(const std::vector<uint8_t>& value);
  void writeRaw(const void* data, int count);

  bool readBool();
  int16_t readShort();
  int32_t readInt();
  float readFloat();
  std::string readString();
  // An int32 count of the entries that follow, bounded by the bytes they can hold: below 0,
  // or read past the end, gives 0, and never more than the bytes left (every entry takes at
  // least one byte), so a damaged count cannot make its reader loop or allocate beyond them.
  int readBoundedCount();
  void readBytes(std::vector<uint8_t>& out);
  void readRaw(void* data, int count);

  void rewind() { readPosition_ = 0; }
  void clear();
  void assign(const void* data, int count);
  const uint8_t* getData() const { return bytes_.empty() ? nullptr : bytes_.data(); }
  int getByteSize() const { return (size_ + 7) / 8; }

  // Bytes not read yet.
  int bytesLeft() const;
  // True once a read wanted more bytes than were left; cleared by clear().
  bool hasUnderrun() const { return underrun_; }
  void clearUnderrun() { underrun_ = false; }

 private:
  void writeByte(uint8_t value);
  uint8_t readByte();

  std::vector<uint8_t> bytes_;
  // Counted in bits, always multiples of 8.
  int size_ = 0;
  int readPosition_ = 0;
  int writePosition_ = 0;
  bool underrun_ = false;
};

#endif
