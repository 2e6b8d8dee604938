/*
 * Checks containers that map names to typed values, how they are written to a buffer, and who owns
 * the objects. Writing goes through the keys in ascending order and stores values without names or
 * types, so reading needs a container already filled with the same keys and kinds. The first
 * object under a key stays until it is removed. The final case covers the defaults used when
 * values are built from XML.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "Buffer.h"
#include "DataContainer.h"
#include "DataObject.h"

namespace {

std::vector<uint8_t> bytesOf(const Buffer& buffer) {
  const uint8_t* data = buffer.getData();
  return data ? std::vector<uint8_t>(data, data + buffer.getByteSize()) : std::vector<uint8_t>();
}

// Counts living instances to make deletions inside the container visible. The count stays right
// because the destructor is virtual, so deleting through a base pointer still reaches this one.
struct Counted : DataObjectInt {
  static int alive;
  explicit Counted(int v) : DataObjectInt(v) { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(DataContainer, writesInAscendingKeyOrder) {
  BaseDataContainer container;
  container.setInt("zeta", 7);
  container.setBool("alpha", true);
  Buffer buffer;
  container.writeToBuffer(&buffer);
  // alpha comes first although it was set last: one byte for true, then 7 in four bytes.
  EXPECT_EQ(bytesOf(buffer), (std::vector<uint8_t>{0x01, 0x07, 0x00, 0x00, 0x00}));
}

TEST(DataContainer, readRestoresIntoMatchingKeysAndExhaustedBufferGivesZeros) {
  BaseDataContainer saved;
  saved.setInt("i", 5);
  saved.setFloat("f", 1.5f);
  saved.setBool("b", true);
  saved.setString("s", "text");
  Buffer buffer;
  saved.writeToBuffer(&buffer);

  BaseDataContainer loaded;
  // These entries act as the template for reading; their order of creation does not matter, since
  // both sides go by key.
  loaded.setInt("i", 0);
  loaded.setFloat("f", 0.0f);
  loaded.setBool("b", false);
  loaded.setString("s", "");
  loaded.readFromBuffer(&buffer);
  EXPECT_EQ(static_cast<DataObjectInt*>(loaded.getObject("i"))->getValue(), 5);
  EXPECT_FLOAT_EQ(static_cast<DataObjectFloat*>(loaded.getObject("f"))->getValue(), 1.5f);
  EXPECT_TRUE(loaded.getBool("b", false));
  EXPECT_EQ(static_cast<DataObjectString*>(loaded.getObject("s"))->getValue(), "text");
  EXPECT_EQ(loaded.getObject("unknown"), nullptr);

  loaded.readFromBuffer(&buffer);  // nothing left
  // Reading from the exhausted buffer does not keep the old values: 5 turns into 0 and true into
  // false.
  EXPECT_EQ(static_cast<DataObjectInt*>(loaded.getObject("i"))->getValue(), 0);
  EXPECT_FLOAT_EQ(static_cast<DataObjectFloat*>(loaded.getObject("f"))->getValue(), 0.0f);
  EXPECT_FALSE(loaded.getBool("b", true));
  EXPECT_EQ(static_cast<DataObjectString*>(loaded.getObject("s"))->getValue(), "");
}

TEST(DataContainer, aKeyKeepsItsKindAndFirstObject) {
  BaseDataContainer container;
  container.setBool("flag", true);
  container.setBool("flag", false);
  EXPECT_FALSE(container.getBool("flag", true));
  container.setInt("number", 3);
  // The key already holds an int, so this call changes nothing.
  container.setBool("number", true);
  EXPECT_EQ(static_cast<DataObjectInt*>(container.getObject("number"))->getValue(), 3);
  // An entry of another kind is treated as absent and the fallback comes back. Both fallbacks are
  // tried, because one alone could match by chance.
  EXPECT_TRUE(container.getBool("number", true));
  EXPECT_FALSE(container.getBool("number", false));
  EXPECT_TRUE(container.getBool("absent", true));
  EXPECT_EQ(container.getObject(""), nullptr);
}

TEST(DataContainer, ownsWhatItIsGivenAndDeletesWhatItRefuses) {
  {
    DataContainer container;
    container.setObject("k", new Counted(1));
    container.setObject("k", new Counted(2));  // refused: deleted at once
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(static_cast<DataObjectInt*>(container.getObject("k"))->getValue(), 1);
    container.removeObject("k");
    EXPECT_EQ(Counted::alive, 0);
    // After the removal the key is free again, so this object is accepted and later deleted by the
    // container's destructor.
    container.setObject("k", new Counted(3));
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(DataObject, fromXmlDefaults) {
  TiXmlElement none("Var");
  TiXmlElement bad("Var");
  bad.SetAttribute("value", "maybe");
  TiXmlElement good("Var");
  good.SetAttribute("value", "12");
  TiXmlElement yes("Var");
  yes.SetAttribute("value", "Yes");

  std::unique_ptr<DataObjectInt> i(DataObjectInt::fromXml(&none));
  // A missing and an unreadable number both give -1, so a caller cannot tell them from a stored
  // -1.
  EXPECT_EQ(i->getValue(), -1);
  i.reset(DataObjectInt::fromXml(&bad));
  EXPECT_EQ(i->getValue(), -1);
  i.reset(DataObjectInt::fromXml(&good));
  EXPECT_EQ(i->getValue(), 12);
  std::unique_ptr<DataObjectFloat> f(DataObjectFloat::fromXml(&none));
  EXPECT_FLOAT_EQ(f->getValue(), -1.0f);
  std::unique_ptr<DataObjectBool> b(DataObjectBool::fromXml(&bad));
  EXPECT_FALSE(b->getValue());
  b.reset(DataObjectBool::fromXml(&yes));
  EXPECT_TRUE(b->getValue());
  std::unique_ptr<DataObjectString> s(DataObjectString::fromXml(&none));
  EXPECT_EQ(s->getValue(), "");
  s.reset(DataObjectString::fromXml(&good));
  EXPECT_EQ(s->getValue(), "12");
}

}  // namespace
