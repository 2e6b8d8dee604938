/*
 * Converts text to and from the values the engine uses: colours, rectangles, numbers, lists and
 * wide or UTF-8 strings. The functions keep no state. Colour and rectangle parsing share
 * parseFour, which builds on split and toInt, and input it refuses yields a default value instead
 * of an error.
 */
#include "StringUtils.h"

#include <cctype>
#include <cstdlib>
#include <utf8.h>

#include "CodePage/CodePage1252.h"

namespace StringUtils {
namespace {

// The four comma-separated numbers between the first "(" and the first ")", provided the
// keyword occurs somewhere in the text; false for any other form.
bool parseFour(const std::string& text, const char* keyword, int out[4]) {
  if (text.empty() || text.find(keyword) == std::string::npos) return false;
  std::string::size_type open = text.find('(');
  std::string::size_type close = text.find(')');
  // Rejects text such as ")(", where the length computed below would wrap around.
  if (open == std::string::npos || close == std::string::npos || open > close) return false;
  std::vector<std::string> pieces;
  split(text.substr(open + 1, close - open - 1), pieces, ',');
  if (pieces.size() != 4) return false;
  // An empty or non-numeric piece counts as 0: "Color(1,,x,4)" gives 1, 0, 0, 4.
  for (int i = 0; i < 4; ++i) out[i] = toInt(pieces[i].c_str(), 0);
  return true;
}

}  // namespace

Color parseColor(const std::string& text) {
  int v[4];
  if (!parseFour(text, "Color", v)) return Color::white;
  // Only the low eight bits are kept, so 256 becomes 0 and -1 becomes 255.
  return Color(static_cast<uint8_t>(v[0] & 0xFF), static_cast<uint8_t>(v[1] & 0xFF),
               static_cast<uint8_t>(v[2] & 0xFF), static_cast<uint8_t>(v[3] & 0xFF));
}

Rect parseRect(const std::string& text) {
  int v[4];
  if (!parseFour(text, "Rect", v)) return Rect();
  return Rect(v[0], v[1], v[2], v[3]);
}

// Appends to out without clearing it. Empty pieces are kept: "a,,b" adds "a", "" and "b", and an
// empty text adds one empty string.
void split(const std::string& text, std::vector<std::string>& out, char separator) {
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = text.find(separator, start);
    if (at == std::string::npos) break;
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  out.push_back(text.substr(start));
}

std::string toUpper(const std::string& text) {
  std::string result(text);
  // toupper is undefined for negative values other than EOF, which a plain char above 127 may be.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

void findAll(const std::string& text, std::vector<int>& out, char character) {
  out.clear();
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    if (text[i] == character) out.push_back(static_cast<int>(i));
  }
}

int countWords(const std::string& text) {
  int blanks = 0;
  for (char c : text) {
    if (c == ' ') ++blanks;
  }
  return blanks + 1;
}

// The default applies to a null pointer only; text without a leading number gives 0.
int toInt(const char* text, int defaultValue) {
  if (!text) return defaultValue;
  return std::atoi(text);
}

float toFloat(const std::string& text, float defaultValue) {
  if (text.empty()) return defaultValue;
  std::istringstream stream(text);
  float value = 0.0f;
  stream >> value;
  // Fails when no number can be read at the start; "1.5 m" still gives 1.5.
  if (stream.fail()) return defaultValue;
  return value;
}

bool toBool(const std::string& text) { return text == "1" || text == "true" || text == "yes"; }

std::wstring toWideString(const std::string& text) {
  std::wstring result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == '\0') break;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    result.push_back(platform::cp1252ToWide(static_cast<unsigned char>(c)));
  }
  return result;
}

std::string toUtf8(const std::wstring& text) {
  std::u16string units;
  units.reserve(text.size());
  for (wchar_t c : text) {
    uint32_t code = static_cast<uint32_t>(c);
    if (code > 0xFFFF && code <= 0x10FFFF) {
      // Splits the code into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give 0xD83D
      // and whose low ten bits give 0xDE00.
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else if (code > 0x10FFFF) {
      // No UTF-16 form exists: a lone trail surrogate makes utfcpp refuse the text, as it
      // does any other invalid input, instead of silently writing another character.
      units.push_back(static_cast<char16_t>(0xDC00));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
  }
  std::string result;
  // The checked utfcpp conversion throws on invalid UTF-16, so callers must expect an exception.
  utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
  return result;
}

void replaceChar(const std::string& source, std::string& out, char from, char to) {
  out = source;
  for (char& c : out) {
    if (c == from) c = to;
  }
}

std::string copyString(const std::string& text) { return text; }

}  // namespace StringUtils
