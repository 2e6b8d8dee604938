#ifndef KGE_STRING_UTILS_H
#define KGE_STRING_UTILS_H

#include <sstream>
#include <string>
#include <vector>

#include "Color.h"
#include "Rect.h"

// Text is a byte string in the platform's code page (Windows-1252), one byte per character.
namespace StringUtils {

// "Color(r,g,b,a)"; opaque white when malformed.
Color parseColor(const std::string& text);
// "Rect(x,y,width,height)"; the zero rectangle when malformed; z is always 0.
Rect parseRect(const std::string& text);

// Appends every piece between separators (empty ones too) and the rest after the last one.
void split(const std::string& text, std::vector<std::string>& out, char separator);
std::string toUpper(const std::string& text);
// Clears out, then appends every position of the character.
void findAll(const std::string& text, std::vector<int>& out, char character);
// Number of blanks plus one.
int countWords(const std::string& text);
// The default for a null pointer, else atoi.
int toInt(const char* text, int defaultValue);
// The default for an empty text or one that does not start with a number.
float toFloat(const std::string& text, float defaultValue);
// True exactly for "1", "true" and "yes".
bool toBool(const std::string& text);

template <typename T>
std::string toString(const T& value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

// Windows-1252 bytes to wide characters; stops at an embedded NUL.
std::wstring toWideString(const std::string& text);
// Wide text (UTF-16 code units; anything above U+FFFF as a surrogate pair) to UTF-8.
// Throws utfcpp's exception for an unpaired surrogate.
std::string toUtf8(const std::wstring& text);
void replaceChar(const std::string& source, std::string& out, char from, char to);
std::string copyString(const std::string& text);

}  // namespace StringUtils

#endif
