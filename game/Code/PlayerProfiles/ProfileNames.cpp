/*
 * Decides, byte by byte, whether a player name can serve as a file name.
 */
#include "PlayerProfiles/ProfileNames.h"

bool ProfileNames::isSafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, accented code-page letters are negative and would count as below 32.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}
