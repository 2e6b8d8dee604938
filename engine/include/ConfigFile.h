#ifndef KGE_CONFIG_FILE_H
#define KGE_CONFIG_FILE_H

#include <map>
#include <string>

// The game-parameters file: "key = value" lines, '#' comments, values continued over the
// following lines that hold no separator, and an end marker that stops the parse.
class ConfigFile {
 public:
  struct file_not_found {
    std::string filename;
    explicit file_not_found(const std::string& name = std::string()) : filename(name) {}
  };
  struct key_not_found {
    std::string key;
    explicit key_not_found(const std::string& name = std::string()) : key(name) {}
  };

  ConfigFile(std::string fileName, bool loadNow = true, std::string separator = "=",
             std::string comment = "#", std::string endMarker = "EndConfigFile");
  virtual ~ConfigFile() = default;

  // Throws file_not_found when the file cannot be opened.
  void load();
  // Reads from text instead of a file (tests and tools).
  void loadFromString(const std::string& text);

  // Throws key_not_found for an absent key.
  std::string getValue(const std::string& key) const;
  // The default only when the key is absent.
  int getValueInt(const std::string& key, int defaultValue) const;
  bool keyExists(const std::string& key) const;

  // The value of role + "." + variant, else role + ".default"; throws key_not_found with
  // the fallback key when neither exists.
  std::string getVariantValue(const std::string& role, const std::string& variant) const;

 private:
  void parse(std::istream& stream);

  std::string fileName_;
  std::string separator_;
  std::string comment_;
  std::string endMarker_;
  std::map<std::string, std::string> contents_;
};

#endif
