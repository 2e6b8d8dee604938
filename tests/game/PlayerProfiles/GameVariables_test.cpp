/*
 * Scans the sample game's XML for variable names, groups them by the type each use implies and
 * compares them with the types in the defaults file. collect walks one element tree, collectFile
 * hands it a document, and the test picks the documents from the journey file and the help
 * configuration. The uses pile up in one map and are compared once the scan is complete. Paths are
 * relative, so the test has to run in the folder that holds Content/.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <map>
#include <set>
#include <sstream>

#include "ConfigFile.h"

namespace {

// The profile file stores the variables without keys, read back over the keys of the
// defaults file: a variable a script sets or tests that is not declared there (or is
// declared with another type) shifts every later value. Every name the sample game's
// data uses must be declared, with the type it is used as.
using Uses = std::map<std::string, std::set<std::string>>;  // name -> where

const char* const kVariables = "Content/Config/BaseDataContainer.xml";

// The element's name is the type and its label the variable: a Bool element labelled X gives X ->
// "Bool". If the file does not load, the map stays empty and each use is then reported as
// undeclared.
std::map<std::string, std::string> declaredTypes() {
  std::map<std::string, std::string> types;
  TiXmlDocument document(kVariables);
  EXPECT_TRUE(document.LoadFile(TIXML_ENCODING_LEGACY));
  const TiXmlElement* root = document.FirstChildElement("BaseDataContainer");
  for (const TiXmlElement* child = root ? root->FirstChildElement() : nullptr; child;
       child = child->NextSiblingElement()) {
    if (child->Attribute("label")) types[child->Attribute("label")] = child->ValueStr();
  }
  return types;
}

// "BOOL_true" -> "Bool", "INTEGER_1" -> "Integer", ...
std::string typeOfDataValue(const std::string& value) {
  // Without an underscore find returns npos, and substr then takes the whole text.
  const std::string word = value.substr(0, value.find('_'));
  if (word == "BOOL") return "Bool";
  if (word == "INTEGER") return "Integer";
  if (word == "FLOAT") return "Float";
  if (word == "STRING") return "String";
  // The question mark cannot begin an element name, so an unknown word such as "LONG" matches no
  // declared type and is reported instead of being dropped.
  return "?" + word;
}

// Siblings are handled by the loop and children by recursion. A null element ends the recursion,
// so an element without children needs no check.
void collect(const TiXmlElement* element, const std::string& file, std::map<std::string, Uses>& byType) {
  for (; element; element = element->NextSiblingElement()) {
    if (const char* condition = element->Attribute("conditionString")) {
      std::istringstream words(condition);
      std::string word;
      while (words >> word) {
        // The prefix is five characters long: "BOOL-DOOR" records DOOR as a Bool. Words without it
        // are passed over.
        if (word.compare(0, 5, "BOOL-") == 0) byType["Bool"][word.substr(5)].insert(file);
      }
    }
    if (element->ValueStr() == "SetData" && element->Attribute("key")) {
      const char* value = element->Attribute("dataValue");
      // Attribute returns null when the attribute is absent, and a std::string must not be built
      // from null.
      byType[typeOfDataValue(value ? value : "")][element->Attribute("key")].insert(file);
    }
    if (const char* label = element->Attribute("labelDataContainer")) byType["Bool"][label].insert(file);
    if (element->ValueStr() == "HelpWidget" && element->Attribute("key")) {
      byType["Bool"][element->Attribute("key")].insert(file);
    }
    collect(element->FirstChildElement(), file, byType);
  }
}

// A document that does not load adds no uses and causes no failure by itself.
void collectFile(const std::string& file, std::map<std::string, Uses>& byType) {
  TiXmlDocument document(file);
  if (!document.LoadFile(TIXML_ENCODING_LEGACY)) return;
  collect(document.FirstChildElement(), file, byType);
}

TEST(GameVariables, everyVariableTheDataUsesIsDeclaredWithItsType) {
  ConfigFile parameters("Content/Config/WIN_GameParameters.cfg");
  const std::string journeyFile = parameters.getVariantValue("JourneyManager", "default");
  std::map<std::string, Uses> byType;
  // Entered by hand rather than found by the scan; the text takes the place of a file name in the
  // failure message.
  byType["Bool"]["RUSTY_HELMET_CUTSCENE"].insert("the music of the world scenes");

  TiXmlDocument journey(journeyFile);
  ASSERT_TRUE(journey.LoadFile(TIXML_ENCODING_LEGACY)) << journeyFile;
  const TiXmlElement* root = journey.FirstChildElement("Journey");
  ASSERT_NE(root, nullptr);
  if (root->Attribute("goalListFile")) collectFile(root->Attribute("goalListFile"), byType);
  for (const TiXmlElement* entry = root->FirstChildElement("Location"); entry;
       entry = entry->NextSiblingElement("Location")) {
    const char* path = entry->Attribute("path");
    const char* fileName = entry->Attribute("fileName");
    // The two parts are joined as they are, so path has to end with its slash.
    if (path && fileName) collectFile(std::string(path) + fileName, byType);
    const char* type = entry->Attribute("type");
    const char* id = entry->Attribute("id");
    if (type && id && std::string(type) == "HiddenObjectLocation") {
      // This name is put together from the id: location 12 uses HO_12_FINISHED.
      byType["Bool"][std::string("HO_") + id + "_FINISHED"].insert(journeyFile);
    }
  }
  for (const char* role : {"Help"}) {
    for (const char* variant : {"default", "high"}) {
      if (parameters.keyExists(std::string(role) + "." + variant)) {
        collectFile(parameters.getVariantValue(role, variant), byType);
      }
    }
  }
  // May be the file already read above. Uses are kept in sets, so a second reading adds nothing.
  collectFile("Content/Config/Help.xml", byType);

  const std::map<std::string, std::string> declared = declaredTypes();
  // A name used as two types stands in two groups, and at least one of them fails.
  for (const auto& type : byType) {
    for (const auto& use : type.second) {
      auto found = declared.find(use.first);
      // A name enters the map together with a file, so the set is not empty and its first element
      // can be read.
      const std::string where = *use.second.begin();
      if (found == declared.end()) {
        ADD_FAILURE() << use.first << " (" << type.first << ", used in " << where << ") is not declared in "
                      << kVariables;
      } else {
        EXPECT_EQ(found->second, type.first) << use.first << " is used as " << type.first << " in " << where;
      }
    }
  }
}

}  // namespace
