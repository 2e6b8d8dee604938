/*
 * Parses lines of key, separator and value into a map and answers lookups from it. Both loaders
 * feed parse, which does not empty contents_, so a second load adds keys and overwrites equal
 * ones. Keys and values are stored trimmed. getValue throws for a missing key, while getValueInt
 * falls back to its default.
 */
#include "ConfigFile.h"

#include <fstream>
#include <sstream>

namespace {

const char* const kWhiteSpace = " \n\t\v\r\f";

std::string trim(const std::string& text) {
  std::string::size_type first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return std::string();
  std::string::size_type last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

bool isBlank(const std::string& text) { return text.find_first_not_of(kWhiteSpace) == std::string::npos; }

// A file saved with CRLF line ends reads like one with LF.
bool readLine(std::istream& stream, std::string& line) {
  if (!std::getline(stream, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

ConfigFile::ConfigFile(std::string fileName, bool loadNow, std::string separator, std::string comment,
                       std::string endMarker)
    : fileName_(std::move(fileName)),
      separator_(std::move(separator)),
      comment_(std::move(comment)),
      endMarker_(std::move(endMarker)) {
  if (loadNow) load();
}

void ConfigFile::load() {
  std::ifstream stream(fileName_.c_str());
  if (!stream) throw file_not_found(fileName_);
  parse(stream);
}

void ConfigFile::loadFromString(const std::string& text) {
  std::istringstream stream(text);
  parse(stream);
}

// A value may run over several lines, until a blank line, a line with a separator, the end marker
// or the end of input. One line of look-ahead finds that end. With "=" as separator, the lines "a
// = 1", "  2" and "b = 3" store a as 1, a newline and "  2", and the third line goes back to the
// outer loop.
void ConfigFile::parse(std::istream& stream) {
  std::string lookAhead;
  bool haveLookAhead = false;
  bool readable = true;
  auto cutComment = [this](std::string& text) {
    // An empty mark would be found at position 0 and erase the whole line.
    if (comment_.empty()) return;
    std::string::size_type at = text.find(comment_);
    if (at != std::string::npos) text.erase(at);
  };
  auto hasEndMarker = [this](const std::string& text) {
    return !endMarker_.empty() && text.find(endMarker_) != std::string::npos;
  };

  while (readable || haveLookAhead) {
    std::string line;
    if (haveLookAhead) {
      line = lookAhead;
      haveLookAhead = false;
    } else if (!readLine(stream, line)) {
      readable = false;
      continue;
    }
    cutComment(line);
    if (hasEndMarker(line)) return;
    std::string::size_type at = line.find(separator_);
    if (at == std::string::npos) continue;
    std::string key = line.substr(0, at);
    // Only the first separator splits, so a=b=c gives b=c.
    std::string value = line.substr(at + separator_.size());

    while (readable) {
      if (!readLine(stream, lookAhead)) {
        readable = false;
        break;
      }
      haveLookAhead = true;
      // Tested before the comment is cut, so a line holding just a comment does not end the value.
      if (isBlank(lookAhead)) break;
      std::string cut = lookAhead;
      cutComment(cut);
      if (cut.find(separator_) != std::string::npos) break;
      if (hasEndMarker(cut)) break;
      if (!isBlank(cut)) value += "\n";
      value += cut;
      haveLookAhead = false;
    }
    // The blank line that ended a value has done its work.
    if (haveLookAhead && isBlank(lookAhead)) haveLookAhead = false;
    contents_[trim(key)] = trim(value);
  }
}

std::string ConfigFile::getValue(const std::string& key) const {
  auto found = contents_.find(key);
  if (found == contents_.end()) throw key_not_found(key);
  return found->second;
}

int ConfigFile::getValueInt(const std::string& key, int defaultValue) const {
  auto found = contents_.find(key);
  if (found == contents_.end()) return defaultValue;
  std::istringstream stream(found->second);
  int value = defaultValue;
  stream >> value;
  // Leading digits are enough: "12abc" gives 12, while "abc" or a number too large for int gives
  // the default.
  if (stream.fail()) return defaultValue;
  return value;
}

bool ConfigFile::keyExists(const std::string& key) const { return contents_.count(key) != 0; }

// The exact variant wins, then the role's default entry; getValue throws if that is missing too.
std::string ConfigFile::getVariantValue(const std::string& role, const std::string& variant) const {
  std::string key = role + "." + variant;
  if (keyExists(key)) return getValue(key);
  return getValue(role + ".default");
}
