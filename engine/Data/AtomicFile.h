#ifndef KGE_DATA_ATOMIC_FILE_H
#define KGE_DATA_ATOMIC_FILE_H

#include <cstdint>
#include <string>
#include <vector>

// Whole-file reads and writes for saved states. A write goes to a temporary file beside
// the target and is renamed over it only once every byte is on disk, so an interrupted
// save never costs the previous file.

// The largest file readWholeFile takes: what a Buffer can address.
const long kMaxWholeFileBytes = 0x7FFFFFFF / 8;

// False when the file cannot be opened or read, is no regular file or is larger than
// maxBytes (at most kMaxWholeFileBytes).
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out,
                   long maxBytes = kMaxWholeFileBytes);
// False (target untouched) when the temporary file cannot be written or renamed.
bool writeFileAtomically(const std::string& path, const void* data, int count);
// A wide file name as the narrow (UTF-8) path the file system takes.
std::string wideToPath(const std::wstring& name);

#endif
