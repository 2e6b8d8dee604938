#ifndef KGE_ADVENTURE_RECORD_LIMITS_H
#define KGE_ADVENTURE_RECORD_LIMITS_H

class Buffer;

// Saved records come from profile files that may be truncated or corrupted. Every count
// goes through here so that no record can loop or allocate beyond the bytes it holds.
namespace RecordLimits {

// Deepest nesting of conditions a saved record may hold.
const int kMaxConditionDepth = 64;

// Reads an int32 count: below 0 gives 0, and no more entries than bytes are left (every
// entry takes at least one byte).
int readCount(Buffer& buffer);

}  // namespace RecordLimits

#endif
