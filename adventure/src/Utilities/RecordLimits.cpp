/*
 * Clamps a saved entry count to the bytes still unread: 500 entries with 12 bytes left becomes 12.
 */
#include "Utilities/RecordLimits.h"

#include "Buffer.h"

namespace RecordLimits {

int readCount(Buffer& buffer) {
  const int count = buffer.readInt();
  if (count <= 0 || buffer.hasUnderrun()) {
    return 0;
  }
  const int left = buffer.bytesLeft();
  return count < left ? count : left;
}

}  // namespace RecordLimits
