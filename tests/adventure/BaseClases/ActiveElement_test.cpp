/*
 * Checks that ActiveElement::initFromXml leaves the enabled and visible flags alone when their
 * values in the XML are empty.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "BaseClases/ActiveElement.h"
#include "XmlUtils.h"

namespace {

class PlainElement : public ActiveElement {
 public:
  void save(Buffer&) override {}
  void load(Buffer&) override {}
  void initFromXml(TiXmlElement* element) override { ActiveElement::initFromXml(element); }
};

}  // namespace

TEST(ActiveElement, emptyEnabledAndVisibleCountAsAbsent) {
  TiXmlDocument document;
  ASSERT_TRUE(XmlUtils::loadDocument(document, "tests/data/xml/EmptyBooleans.xml"));
  PlainElement element;
  // Set beforehand so that an untouched flag can be told from one read as false; visible keeps its
  // value from construction.
  element.setEnabled(true);
  element.initFromXml(document.RootElement()->FirstChildElement("Element"));
  EXPECT_EQ(3, element.getId());
  EXPECT_EQ(4, element.getLayer());
  EXPECT_TRUE(element.isEnabled()) << "an empty value leaves the flag as it was";
  EXPECT_FALSE(element.isVisible());
}
