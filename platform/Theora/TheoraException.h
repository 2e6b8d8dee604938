// Video playback kit: the one exception it throws (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_EXCEPTION_H
#define KGE_PLATFORM_THEORA_EXCEPTION_H

#include <stdexcept>
#include <string>

// Thrown by TheoraVideoManager::createVideoClip when a file cannot be opened or holds no
// Theora stream it can decode; what() names the file and the reason.
class TheoraException : public std::runtime_error {
 public:
  explicit TheoraException(const std::string& message) : std::runtime_error(message) {}
};

#endif
