// Every name the sample's data uses must exist: label keys in the label file, sound names
// in the sound catalogue, game variables in the variables file, and every picture,
// animation, sound or data file a file names on disk. A missing one is a silent hole in
// the game (an "error::label not found" text, a sound that never plays, a value that
// shifts the player's file, an empty texture), so the suite lists them all.
#include <dirent.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

bool isFile(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void collectXml(const std::string& folder, std::vector<std::string>& out) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      collectXml(path, out);
    } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
      out.push_back(path);
    }
  }
  closedir(dir);
  std::sort(out.begin(), out.end());
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::set<std::string> firstAttributeNames(const char* file) {
  std::set<std::string> names;
  TiXmlDocument document;
  if (!document.LoadFile(file, TIXML_ENCODING_LEGACY) || !document.RootElement()) return names;
  for (TiXmlElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (e->FirstAttribute()) names.insert(e->FirstAttribute()->Name());
  }
  return names;
}

std::set<std::string> attributeValues(const char* file, const char* attribute) {
  std::set<std::string> values;
  TiXmlDocument document;
  if (!document.LoadFile(file, TIXML_ENCODING_LEGACY) || !document.RootElement()) return values;
  for (TiXmlElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (const char* value = e->Attribute(attribute)) values.insert(value);
  }
  return values;
}

// Attributes whose value is a label key.
const std::set<std::string> kLabelAttributes = {"label", "message", "messageLabel", "messageCaption", "endMsgLabel",
                                                "tutorialMessageLabel", "titleLabel", "textLabel"};
// Attributes whose value names a file (picture, animation, sound, data).
const std::set<std::string> kFileAttributes = {
    "image",       "texture",      "textureFilename", "textureFileName", "bg",         "background",
    "bgImage",     "normalTexture", "overTexture",    "rewardTexture",   "frame",      "fogTexture",
    "file",        "filename",     "fileName",        "imageFile",       "normal",     "over",
    "checked",     "fill",         "thumb",           "overParticle",    "shaderFileName", "goalListFile",
    "labels",      "open",         "close"};

struct Finding {
  std::string file;
  std::string what;
};

class DataWalk {
 public:
  DataWalk()
      : labels_(firstAttributeNames("Content/Config/Labels.xml")),
        sounds_(attributeValues("Content/Config/Sfx.xml", "name")),
        variables_(attributeValues("Content/Config/BaseDataContainer.xml", "label")) {}

  void walkFile(const std::string& file) {
    TiXmlDocument document;
    if (!document.LoadFile(file.c_str(), TIXML_ENCODING_LEGACY) || !document.RootElement()) {
      findings_.push_back({file, "does not read as XML"});
      return;
    }
    const std::string root = document.RootElement()->Value();
    // The label file defines keys, the variables file defines variables and the fonts name
    // their own pages.
    if (root == "Strings" || root == "font" || root == "BaseDataContainer") return;
    std::vector<std::string> bases = {"", folderOf(file)};
    walk(file, document.RootElement(), bases, root);
  }

  const std::vector<Finding>& findings() const { return findings_; }
  bool hasLabels() const { return !labels_.empty(); }

 private:
  void walk(const std::string& file, const TiXmlElement* element, std::vector<std::string> bases,
            const std::string& root) {
    for (const char* base : {"path", "imagePath", "rootPath", "popUpPath", "folder"}) {
      if (const char* value = element->Attribute(base)) bases.push_back(value);
    }
    const std::string tag = element->Value();
    // The settings file is made by the game, not shipped.
    if (tag == "Savegame") return;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
      const std::string name = a->Name();
      const std::string value = a->Value();
      if (value.empty()) continue;
      if (kLabelAttributes.count(name) || (name == "text" && tag != "TextLine") ||
          (name == "name" && tag == "Label")) {
        if (root == "Help" && name == "messageLabel") {
          // A help entry names the stem of its texts, shown in turn: stem_1, stem_2, stem_3.
          for (const char* suffix : {"_1", "_2", "_3"}) checkLabel(file, tag, name, value + suffix);
        } else {
          checkLabel(file, tag, name, value);
        }
      }
      if (value.compare(0, 4, "SFX_") == 0 && !sounds_.count(value)) {
        findings_.push_back({file, tag + " " + name + ": no sound \"" + value + "\" in Sfx.xml"});
      }
      if (kFileAttributes.count(name) && looksLikeFile(value)) checkFile(file, tag, name, value, bases);
      if (name == "conditionString") checkCondition(file, value);
      if ((name == "key" && (tag == "SetData" || tag == "HelpWidget")) || name == "labelDataContainer") {
        checkVariable(file, tag, value);
      }
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
      walk(file, child, bases, root);
    }
  }

  static bool looksLikeFile(const std::string& value) { return value.find('.') != std::string::npos; }

  void checkLabel(const std::string& file, const std::string& tag, const std::string& name, const std::string& key) {
    // Keys are upper case with digits and underscores; anything else is shown as written.
    static const std::regex keyShape("[A-Z][A-Z0-9_]*");
    if (!std::regex_match(key, keyShape)) return;
    // Hidden-object scenes mark the items that only make up the picture this way.
    if (key == "BACKGROUND") return;
    if (!labels_.count(key)) findings_.push_back({file, tag + " " + name + ": no label \"" + key + "\""});
  }

  void checkFile(const std::string& file, const std::string& tag, const std::string& name, const std::string& value,
                 const std::vector<std::string>& bases) {
    for (const std::string& base : bases) {
      if (isFile(base + value)) return;
    }
    findings_.push_back({file, tag + " " + name + ": no file \"" + value + "\""});
  }

  void checkVariable(const std::string& file, const std::string& tag, const std::string& key) {
    if (!variables_.count(key)) findings_.push_back({file, tag + ": variable \"" + key + "\" is not declared"});
  }

  void checkCondition(const std::string& file, const std::string& condition) {
    static const std::regex term("(BOOL|INT|INTEGER|FLOAT|STRING)-([A-Za-z0-9_]+)");
    for (std::sregex_iterator it(condition.begin(), condition.end(), term), end; it != end; ++it) {
      checkVariable(file, "condition", (*it)[2].str());
    }
  }

  std::set<std::string> labels_;
  std::set<std::string> sounds_;
  std::set<std::string> variables_;
  std::vector<Finding> findings_;
};

TEST(DataReferences, everyNameTheSampleUsesExists) {
  std::vector<std::string> files;
  collectXml("Content", files);
  ASSERT_GT(files.size(), 20u) << "run from the repository root";
  DataWalk walk;
  ASSERT_TRUE(walk.hasLabels());
  for (const std::string& file : files) walk.walkFile(file);
  std::string report;
  for (const Finding& finding : walk.findings()) report += "  " + finding.file + ": " + finding.what + "\n";
  EXPECT_TRUE(walk.findings().empty()) << walk.findings().size() << " missing:\n" << report;
}

}  // namespace
