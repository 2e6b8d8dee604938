/*
 * Covers XML loading and the reading of boolean attributes, with TinyXML's own behaviour as the
 * yardstick. Boolean cases go from a single attribute query up to the data object and sound group
 * readers, where an empty value must end as false. Loading cases use fixture files and a temporary
 * folder to show which paths are refused, that a second load replaces the first, and how a text
 * that stops too early is parsed. Fixture paths are relative, so the run has to start in the
 * folder that holds tests/.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "DataObject.h"
#include "LazySFXGroup.h"
#include "LazySFXManager.h"
#include "XmlUtils.h"

namespace {

const char* const kEmptyBooleans = "tests/data/xml/EmptyBooleans.xml";

TEST(XmlUtils, queryBoolAttributeTreatsAnEmptyValueAsAbsent) {
  struct Case {
    const char* text;  // null: attribute missing
    int result;
    bool value;  // destination starts as true unless the query changes it
  };
  const Case cases[] = {
      {nullptr, TIXML_NO_ATTRIBUTE, true}, {"", TIXML_NO_ATTRIBUTE, true},
      {"true", TIXML_SUCCESS, true},       {"YES", TIXML_SUCCESS, true},
      {"false", TIXML_SUCCESS, false},     {"No", TIXML_SUCCESS, false},
      {"maybe", TIXML_WRONG_TYPE, true},
  };
  for (const Case& c : cases) {
    TiXmlElement element("E");
    if (c.text) element.SetAttribute("flag", c.text);
    // Starting from true makes a write of false visible; the empty and unrecognised texts must
    // leave it as it is.
    bool value = true;
    EXPECT_EQ(c.result, XmlUtils::queryBoolAttribute(&element, "flag", &value)) << (c.text ? c.text : "(missing)");
    EXPECT_EQ(c.value, value) << (c.text ? c.text : "(missing)");
  }
  bool value = true;
  // A null element is answered like a missing attribute, so callers may pass on a failed child
  // lookup.
  EXPECT_EQ(TIXML_NO_ATTRIBUTE, XmlUtils::queryBoolAttribute(nullptr, "flag", &value));
}

TEST(XmlUtils, emptyBooleansReachEveryEngineReaderWithoutAborting) {
  TiXmlDocument document;
  ASSERT_TRUE(XmlUtils::loadDocument(document, kEmptyBooleans));
  const TiXmlElement* var = document.RootElement()->FirstChildElement("Var");
  // The object returned by fromXml belongs to the caller, hence the smart pointer.
  std::unique_ptr<DataObjectBool> flag(DataObjectBool::fromXml(var));
  EXPECT_FALSE(flag->getValue());

  LazySFXManager* catalogue = LazySFXManager::getSingleton();
  catalogue->load("tests/data/sound/EmptyGlobal.xml");
  ASSERT_NE(nullptr, catalogue->getGroup("CLICK"));
  EXPECT_FALSE(catalogue->getGroup("CLICK")->isGlobal());
  ASSERT_NE(nullptr, catalogue->getGroup("ANY"));
  EXPECT_FALSE(catalogue->getGroup("ANY")->isGlobal());
  // Drops the loaded groups, so that later tests do not find CLICK and ANY in the shared instance.
  LazySFXManager::destroySingleton();
}

class XmlLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/kge_xml_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    folder_ = pattern;
  }
  void TearDown() override {
    // rmdir removes empty folders only, so the files go first. Removing a file that a test did not
    // create merely fails, and the result is ignored.
    std::remove((folder_ + "/empty.xml").c_str());
    std::remove((folder_ + "/huge.xml").c_str());
    rmdir(folder_.c_str());
  }
  std::string folder_;
};

TEST_F(XmlLoadTest, acceptsOnlyRegularFilesOfASaneSize) {
  std::FILE* empty = std::fopen((folder_ + "/empty.xml").c_str(), "wb");
  ASSERT_NE(nullptr, empty);
  std::fclose(empty);
  std::FILE* huge = std::fopen((folder_ + "/huge.xml").c_str(), "wb");
  ASSERT_NE(nullptr, huge);
  std::fclose(huge);
  // Growing the file by truncate gives it a size one byte above the limit without writing that
  // much data.
  ASSERT_EQ(0, truncate((folder_ + "/huge.xml").c_str(), XmlUtils::kMaxXmlFileBytes + 1));

  // Covers folders, an empty path, a missing file, and sizes just outside both ends of the
  // accepted range.
  const std::string refused[] = {folder_, folder_ + "/", "/", "", folder_ + "/missing.xml",
                                 folder_ + "/empty.xml", folder_ + "/huge.xml"};
  for (const std::string& path : refused) {
    TiXmlDocument document;
    EXPECT_FALSE(XmlUtils::loadDocument(document, path)) << path;
    EXPECT_EQ(nullptr, document.RootElement()) << path;
    EXPECT_TRUE(document.Error()) << path;
  }
}

TEST_F(XmlLoadTest, foldsCarriageReturnsLikeTinyXmlAndReplacesEarlierContent) {
  TiXmlDocument document;
  ASSERT_TRUE(XmlUtils::loadDocument(document, kEmptyBooleans));
  // The same document is loaded again on purpose: if the first content stayed, RootElement() would
  // still return the earlier root or the new one would have a sibling.
  ASSERT_TRUE(XmlUtils::loadDocument(document, "tests/data/xml/CarriageReturns.xml"));
  ASSERT_NE(nullptr, document.RootElement());
  EXPECT_STREQ("Root", document.RootElement()->Value());
  EXPECT_EQ(nullptr, document.RootElement()->NextSiblingElement());
  TiXmlDocument reference;
  ASSERT_TRUE(reference.LoadFile("tests/data/xml/CarriageReturns.xml"));
  EXPECT_STREQ(reference.RootElement()->GetText(), document.RootElement()->GetText());
}

// A file that ends (at its first NUL) inside a UTF-8 sequence: TinyXML steps over the whole
// sequence, so the parse must find only terminators behind the text, never what memory holds.
TEST(XmlUtils, aTextCutInsideAUtf8SequenceEndsTheDocumentThere) {
  for (TiXmlEncoding encoding : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY}) {
    TiXmlDocument document;
    // The load reports failure, yet the root element read before the cut stays in the document,
    // without children.
    EXPECT_FALSE(XmlUtils::loadDocument(document, "tests/data/xml/CutUtf8Lead.xml", encoding)) << encoding;
    const TiXmlElement* root = document.RootElement();
    ASSERT_NE(nullptr, root) << encoding;
    EXPECT_STREQ("ActiveElementRendererCategories", root->Value());
    EXPECT_EQ(nullptr, root->FirstChildElement()) << encoding;
  }
}

}  // namespace
