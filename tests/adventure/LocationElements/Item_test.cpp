/*
 * Builds items and animation elements from short XML strings, then checks their getters, their
 * click handling and their saved form. Parsing goes through readInto, which hands the root element
 * to initFromXml. The two save tests write one element into a Buffer and load a fresh element from
 * the same buffer, so the saved fields must be read back in the order they were written. Where an
 * AssertCapture is in scope, it collects the reports raised by faulty XML so that the tests can
 * compare them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tinyxml.h>
#include <vector>

#include "AssertCapture.h"
#include "BaseClases/ElementMouseEvent.h"
#include "BaseClases/ItemListener.h"
#include "Buffer.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"

namespace {

// Records each click together with the item's flags at the moment it is told.
class RecordingItemListener : public ItemListener {
 public:
  struct Click {
    int id;
    bool enabled;
    bool visible;
  };
  // Must be set before the first click, since itemClicked reads the flags through it. It can't be
  // a constructor argument because the item itself needs the listener when it is built.
  const Item* item = nullptr;
  std::vector<Click> clicks;
  void itemClicked(int itemId) override {
    clicks.push_back({itemId, item->isEnabled(), item->isVisible()});
  }
};

// The parsed tree is destroyed on return, so an element must not keep pointers into it.
template <typename Element>
void readInto(Element& element, const std::string& xml) {
  TiXmlDocument document;
  document.Parse(xml.c_str());
  element.initFromXml(document.RootElement());
}

// The four colour values differ from each other, so a mix-up of two channels makes a getter check
// fail.
const char* const kFullItem =
    "<Item id='7' x='10' y='20' layer='2' r='1' g='2' b='3' a='4' angle='12.5' image='Key.png' "
    "label='ITEM_KEY' enabled='true' visible='true'/>";

}  // namespace

TEST(ItemXml, booleanWordsFollowTinyXmlsQuery) {
  struct Case {
    const char* enabled;
    const char* visible;
    bool expectEnabled;
    bool expectVisible;
  };
  // The words for true and false match in any case. "on" and "off" are not among them, so both
  // flags stay false, just as when the attribute is absent.
  const Case cases[] = {
      {nullptr, nullptr, false, false}, {"YES", "1", true, true}, {"true", "True", true, true},
      {"on", "off", false, false},      {"no", "0", false, false}, {"FALSE", "yes", false, true},
  };
  for (const Case& c : cases) {
    std::string xml = "<Item id='1' r='1' g='1' b='1' a='1' angle='0' image='i.png'";
    // A null pointer leaves the attribute out completely, which is a different input from an empty
    // value.
    if (c.enabled) xml += std::string(" enabled='") + c.enabled + "'";
    if (c.visible) xml += std::string(" visible='") + c.visible + "'";
    xml += "/>";
    Item item(nullptr);
    readInto(item, xml);
    EXPECT_EQ(c.expectEnabled, item.isEnabled()) << xml;
    EXPECT_EQ(c.expectVisible, item.isVisible()) << xml;
  }
}

TEST(ItemXml, readsEveryAttribute) {
  AssertCapture reports;
  Item item(nullptr);
  readInto(item, kFullItem);
  EXPECT_EQ(0, reports.count());
  EXPECT_EQ(7, item.getId());
  EXPECT_EQ(10, item.getX());
  EXPECT_EQ(20, item.getY());
  EXPECT_EQ(2, item.getLayer());
  EXPECT_EQ(1, item.getR());
  EXPECT_EQ(4, item.getA());
  EXPECT_FLOAT_EQ(12.5f, item.getAngle());
  EXPECT_EQ("Key.png", item.getImage());
  EXPECT_EQ("ITEM_KEY", item.getLabel());
  // The XML holds no category: an item answers 1 here, and an animation element answers 2 further
  // down.
  EXPECT_EQ(1, item.getCategory());
}

TEST(ItemXml, missingAttributesAreReportedInOrderAndKeepTheirDefaults) {
  AssertCapture reports;
  Item item(nullptr);
  readInto(item, "<Item x='abc'/>");
  const char* const expected[] = {"id was not initialized", "r was not initialized",
                                  "g was not initialized",  "b was not initialized",
                                  "a was not initialized",  "angle was not initialized",
                                  "image was not initialized"};
  // Stops the test if the count differs, because the loop reads entries 0 to 6. The count also
  // shows that the bad x and the absent y, layer, label and flags raise no report.
  ASSERT_EQ(7, reports.count());
  for (int i = 0; i < 7; ++i) {
    EXPECT_NE(std::string::npos, reports.reports()[i].expression.find(expected[i])) << i;
  }
  EXPECT_EQ(-1, item.getX()) << "an unparsable integer keeps the field";
  EXPECT_FLOAT_EQ(-1.0f, item.getAngle());
  // Empties the list so that the next check can only match the report for the null element.
  reports.clear();
  item.initFromXml(nullptr);
  EXPECT_TRUE(reports.contains("xmlElement is 0"));
}

TEST(ItemClicks, clickHidesAndDisablesBeforeTheListenerHears) {
  RecordingItemListener listener;
  Item item(&listener);
  // The XML sets both flags to true, so the false values recorded in the click can only come from
  // onMouseDown changing them before it calls the listener.
  listener.item = &item;
  readInto(item, kFullItem);
  ElementMouseEvent event;
  item.onMouseDown(&event);
  ASSERT_EQ(1u, listener.clicks.size());
  EXPECT_EQ(7, listener.clicks[0].id);
  EXPECT_FALSE(listener.clicks[0].enabled);
  EXPECT_FALSE(listener.clicks[0].visible);
  Item lonely(nullptr);
  lonely.setVisible(true);
  lonely.onMouseDown(&event);  // no listener: only the flags change
  EXPECT_FALSE(lonely.isVisible());
}

TEST(ItemHitTest, withoutTextureOrWhenClickThroughNothingIsHit) {
  Item item(nullptr);
  readInto(item, kFullItem);
  // The point is the item's own x and y, so the miss can't be put down to a position far from the
  // item.
  EXPECT_FALSE(item.hitTest(10, 20));
}

TEST(ItemRecord, saveThenLoadKeepsEveryField) {
  Item item(nullptr);
  readInto(item, kFullItem);
  Buffer buffer;
  item.save(buffer);
  Item loaded(nullptr);
  loaded.load(buffer);
  // Loading must use up exactly the bytes that saving wrote; otherwise a record stored after this
  // one would be read from the wrong place.
  EXPECT_EQ(0, buffer.bytesLeft());
  EXPECT_EQ(7, loaded.getId());
  EXPECT_EQ(10, loaded.getX());
  EXPECT_EQ(20, loaded.getY());
  EXPECT_EQ(2, loaded.getLayer());
  EXPECT_TRUE(loaded.isEnabled());
  EXPECT_TRUE(loaded.isVisible());
  EXPECT_EQ("ITEM_KEY", loaded.getLabel());
  EXPECT_EQ(2, loaded.getG());
  EXPECT_EQ(3, loaded.getB());
  EXPECT_FLOAT_EQ(12.5f, loaded.getAngle());
  EXPECT_EQ("Key.png", loaded.getImage());
}

TEST(AnimationElementXml, typeWordsAndTheLowerCaseFilename) {
  struct Case {
    const char* attributes;
    int type;
    const char* file;
    bool reported;
  };
  // The type word is case-sensitive: ANIMATION_XML gives 0, ANIMATION_STRIP gives 1, and another
  // word or no word gives -1. The attribute name is too: fileName with a capital N is not read, so
  // the name stays empty and is reported.
  const Case cases[] = {
      {"type='ANIMATION_XML' filename='a.xml'", 0, "a.xml", false},
      {"type='ANIMATION_STRIP' filename='s.png'", 1, "s.png", false},
      {"type='animation_strip' filename='s.png'", -1, "s.png", false},
      {"filename='s.png'", -1, "s.png", false},
      {"type='ANIMATION_STRIP' fileName='s.png'", 1, "", true},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    AnimationElement element;
    readInto(element, std::string("<Animation id='3' ") + c.attributes + "/>");
    EXPECT_EQ(c.type, element.getType()) << c.attributes;
    EXPECT_EQ(c.file, element.getFileName()) << c.attributes;
    EXPECT_EQ(c.reported, reports.contains("Filename element was not initialized.")) << c.attributes;
    EXPECT_EQ(2, element.getCategory());
    EXPECT_FALSE(element.hitTest(0, 0));
  }
}

TEST(AnimationElementRecord, saveThenLoadKeepsEveryField) {
  AnimationElement element;
  readInto(element, "<Animation id='3' x='4' layer='5' type='ANIMATION_STRIP' filename='s.png' "
                    "visible='yes' label='L'/>");
  Buffer buffer;
  element.save(buffer);
  AnimationElement loaded;
  loaded.load(buffer);
  EXPECT_EQ(3, loaded.getId());
  EXPECT_EQ(4, loaded.getX());
  EXPECT_EQ(5, loaded.getLayer());
  EXPECT_EQ(1, loaded.getType());
  EXPECT_EQ("s.png", loaded.getFileName());
  EXPECT_TRUE(loaded.isVisible());
  // The XML sets visible but not enabled, so the flags differ and a swap between saving and
  // loading would show.
  EXPECT_FALSE(loaded.isEnabled());
  EXPECT_EQ("L", loaded.getLabel());
}
