/*
 * Checks that the label table is filled from XML and answers lookups by key, with every case going
 * through load() and then size() or getLabel(). Input files are written on the spot through
 * TestFiles, except for one shipped file. A lookup that fails still returns readable text, so the
 * tests compare against that text instead of an error code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AssertCapture.h"
#include "LabelManager.h"

#include "TestFiles.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

// The key is appended to this prefix, so an empty key gives the prefix alone.
const char* const kNotFound = "error::label not found! -> ";

TEST(LabelManager, firstAttributeGivesKeyAndTextLaterEntriesWin) {
  const std::string path = writeFile("labels.xml",
                                     "<?xml version=\"1.0\"?>\n"
                                     "<!-- a comment before the labels -->\n"
                                     "<Strings>\n"
                                     "  <!-- and one between them -->\n"
                                     "  <Label HELLO=\"Hello\" IGNORED=\"second attribute\"/>\n"
                                     "  <Anything BYE=\"Bye\">content is ignored</Anything>\n"
                                     "  <Label HELLO=\"Hello again\"/>\n"
                                     "  <Label/>\n"
                                     "  <Label LINES=\"one&#10;two\" />\n"
                                     "  <Label LATIN=\"caf&#233; &#128;\" />\n"
                                     "</Strings>\n");
  AssertCapture reports;
  LabelManager labels;
  labels.load(path);
  // Four keys remain: HELLO, BYE, LINES and LATIN. The second HELLO overwrites the first, the
  // label without attributes adds nothing, and element names play no part, as Anything shows.
  EXPECT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels.getLabel("HELLO"), "Hello again");
  EXPECT_EQ(labels.getLabel("BYE"), "Bye");
  EXPECT_EQ(labels.getLabel("IGNORED"), std::string(kNotFound) + "IGNORED");
  EXPECT_EQ(labels.getLabel("LINES"), "one\ntwo");
  // Character references become single bytes of the code page.
  EXPECT_EQ(labels.getLabel("LATIN"), "caf\xE9 \x80");
  EXPECT_EQ(reports.count(), 0);
}

TEST(LabelManager, unknownKeysNameThemselves) {
  LabelManager labels;
  EXPECT_EQ(labels.getLabel(""), kNotFound);
  EXPECT_EQ(labels.getLabel("MISSING"), std::string(kNotFound) + "MISSING");
}

TEST(LabelManager, failedLoadsLeaveTheTableEmpty) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
  } cases[] = {
      {"missing.xml", nullptr},
      {"broken.xml", "<Strings><Label A=\"1\"></Strings"},
      {"wrongroot.xml", "<Labels><Label A=\"1\"/></Labels>"},
  };
  for (const Case& c : cases) {
    LabelManager labels;
    // A good file goes in first, so the empty table below must come from the failed load and not
    // from a fresh object.
    labels.load(writeFile("first.xml", "<Strings><Label A=\"1\"/></Strings>"));
    ASSERT_EQ(labels.getLabel("A"), "1");
    // For the null case the name only labels the failure message; the path loaded is the fixed one
    // here.
    const std::string path = c.text ? writeFile(c.name, c.text) : std::string("no/such/labels.xml");
    labels.load(path);
    EXPECT_EQ(labels.size(), 0u) << c.name;
    EXPECT_EQ(labels.getLabel("A"), std::string(kNotFound) + "A") << c.name;
  }
}

TEST(LabelManager, loadingAgainForgetsTheEarlierFile) {
  LabelManager labels;
  // A exists only in the first file and B in both, which separates replacing the table from
  // merging into it.
  labels.load(writeFile("one.xml", "<Strings><L A=\"1\"/><L B=\"2\"/></Strings>"));
  labels.load(writeFile("two.xml", "<Strings><L B=\"3\"/></Strings>"));
  EXPECT_EQ(labels.getLabel("A"), std::string(kNotFound) + "A");
  EXPECT_EQ(labels.getLabel("B"), "3");
  labels.clear();
  EXPECT_EQ(labels.size(), 0u);
}

TEST(LabelManager, readsTheShippedEnglishLabels) {
  LabelManager labels;
  labels.load("tests/data/content/Config/Labels.xml");
  EXPECT_EQ(labels.getLabel("NAME_EXISTS"), "This name is already taken.");
}

}  // namespace
