/*
 * Checks the configuration text format and the lookups built on it. Most cases feed text straight
 * into the parser, while the last one writes a file and loads it through the constructor. Keys
 * with dots are ordinary keys, and variant lookup merely joins role and variant with a dot. A
 * missing key throws on getValue and gives the default on getValueInt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ConfigFile.h"
#include "TestFiles.h"

namespace {

ConfigFile parsed(const std::string& text) {
  // The false lets the object be built without a file of that name; the content comes from the
  // string.
  ConfigFile config("unused", false);
  config.loadFromString(text);
  return config;
}

TEST(ConfigFile, lineRules) {
  // The first equals sign splits a line, and a later entry for the same key wins. A line without
  // one continues the previous value after a newline; a blank line ends that, a comment line does
  // not. EndConfigFile stops parsing wherever it stands in a line.
  struct Case {
    const char* text;
    const char* key;
    const char* value;  // null: absent
  } cases[] = {
      {"a = 1", "a", "1"},
      {"a=1", "a", "1"},
      {"  b  =  hello world  ", "b", "hello world"},
      {"k = x = y", "k", "x = y"},
      {"d = 5 # five", "d", "5"},
      {"# d = 6", "d", nullptr},
      {"e = 1\ne = 2", "e", "2"},
      {"f = first\nmore text", "f", "first\nmore text"},
      {"f = first\n\nmore text", "f", "first"},
      {"f = first\n# note\nmore", "f", "first\nmore"},
      {"g = 1\nEndConfigFile\nh = 2", "h", nullptr},
      {"g = 1\nEndConfigFile\nh = 2", "g", "1"},
      {"x = 1\nsome EndConfigFile here\ny = 2", "y", nullptr},
      {"c = one\r\nd = two\r\n", "c", "one"},
      {"c = one\r\nd = two\r\n", "d", "two"},
      {"c = one\r\ntwo\r\n", "c", "one\ntwo"},
      {" = empty key", "", "empty key"},
      {"no separator here", "no separator here", nullptr},
  };
  for (const Case& c : cases) {
    ConfigFile config = parsed(c.text);
    if (c.value) {
      // An ASSERT, because getValue would throw on an absent key.
      ASSERT_TRUE(config.keyExists(c.key)) << c.text;
      EXPECT_EQ(config.getValue(c.key), c.value) << c.text;
    } else {
      EXPECT_FALSE(config.keyExists(c.key)) << c.text;
    }
  }
}

TEST(ConfigFile, numbersAndMissingKeys) {
  ConfigFile config = parsed("n = 42\np = 12px\nq = oops\n");
  EXPECT_EQ(config.getValueInt("n", 7), 42);
  // Conversion stops at the first character that is no digit; the default serves absent keys.
  EXPECT_EQ(config.getValueInt("p", 7), 12);
  EXPECT_EQ(config.getValueInt("missing", 7), 7);
  try {
    config.getValue("missing");
    FAIL() << "no exception";
  } catch (const ConfigFile::key_not_found& e) {
    EXPECT_EQ(e.key, "missing");
  }
}

TEST(ConfigFile, variantLookupFallsBackToDefault) {
  ConfigFile config = parsed("Role.default = normal.xml\nRole.high = high.xml\nOther.default = o.xml\n");
  EXPECT_EQ(config.getVariantValue("Role", "high"), "high.xml");
  EXPECT_EQ(config.getVariantValue("Role", "default"), "normal.xml");
  // Other.high does not exist, so Other.default is used. If that is missing too, the lookup
  // throws.
  EXPECT_EQ(config.getVariantValue("Other", "high"), "o.xml");
  EXPECT_THROW(config.getVariantValue("Nothing", "high"), ConfigFile::key_not_found);
}

TEST(ConfigFile, missingFileThrowsWithItsName) {
  try {
    ConfigFile config("tests/data/content/Config/none_GameParameters.cfg", true);
    FAIL() << "no exception";
  } catch (const ConfigFile::file_not_found& e) {
    EXPECT_EQ(e.filename, "tests/data/content/Config/none_GameParameters.cfg");
  }
}

TEST(ConfigFile, readsAFileFromDisk) {
  // Windows line ends are part of the test: a carriage return left on a value would make a.xml
  // compare unequal.
  std::string path = TestFiles::write(
      "params.cfg", "# parameters\r\nPlayerName.Length = 12\r\nApplicationConfig.default = a.xml\r\nEndConfigFile\r\nlate = 1\r\n");
  ConfigFile config(path);
  EXPECT_EQ(config.getValueInt("PlayerName.Length", 0), 12);
  EXPECT_EQ(config.getValue("ApplicationConfig.default"), "a.xml");
  EXPECT_FALSE(config.keyExists("late"));
}

}  // namespace
