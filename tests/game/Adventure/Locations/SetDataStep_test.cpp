/*
 * Tests how a data step turns a text such as "INTEGER_42" into a typed game variable. Each case
 * applies one text to a container, then compares the return value and what stored reads back.
 */
#include <gtest/gtest.h>

#include "Adventure/Locations/SetDataStep.h"
#include "DataContainer.h"
#include "DataObject.h"

namespace {

// Puts the type in front of the value, so the right value under the wrong type still fails.
std::string stored(const BaseDataContainer& variables, const std::string& key) {
  DataObject* object = variables.getObject(key);
  if (!object) return "absent";
  if (auto* v = dynamic_cast<DataObjectBool*>(object)) return v->getValue() ? "bool true" : "bool false";
  if (auto* v = dynamic_cast<DataObjectInt*>(object)) return "int " + std::to_string(v->getValue());
  if (auto* v = dynamic_cast<DataObjectFloat*>(object)) return "float " + std::to_string(v->getValue());
  if (auto* v = dynamic_cast<DataObjectString*>(object)) return "string " + v->getValue();
  return "other";
}

}  // namespace

TEST(SetDataStep, typeWordAndValue) {
  struct Case {
    const char* dataValue;
    bool written;
    // An owned string, because the float rows build their text at run time.
    std::string result;
  };
  // The part before the first underscore picks the type, and the value ends at the next one.
  // Unreadable numbers are still written, as -1.
  const Case cases[] = {
      {"BOOL_true", true, "bool true"},
      {"BOOL_1", true, "bool true"},
      {"BOOL_no", true, "bool false"},
      {"INTEGER_42", true, "int 42"},
      {"INTEGER_x", true, "int -1"},
      {"INTEGER_", true, "int -1"},
      {"FLOAT_0.5", true, "float " + std::to_string(0.5f)},
      {"FLOAT_?", true, "float " + std::to_string(-1.0f)},
      {"STRING_harbour", true, "string harbour"},
      {"STRING_two_parts", true, "string two"},
      {"DOUBLE_1", false, "absent"},
      {"BOOLtrue", false, "absent"},
      {"", false, "absent"},
  };
  for (const Case& c : cases) {
    // A fresh container per case, so "absent" proves that nothing was written.
    BaseDataContainer variables;
    EXPECT_EQ(SetDataStep::apply(&variables, "KEY", c.dataValue), c.written) << c.dataValue;
    EXPECT_EQ(stored(variables, "KEY"), c.result) << c.dataValue;
  }
}

TEST(SetDataStep, aDeclaredKeyIsOverwrittenAndNoVariablesChangeNothing) {
  BaseDataContainer variables;
  variables.setBool("DOOR_OPEN", false);
  EXPECT_TRUE(SetDataStep::apply(&variables, "DOOR_OPEN", "BOOL_true"));
  EXPECT_EQ(stored(variables, "DOOR_OPEN"), "bool true");
  EXPECT_FALSE(SetDataStep::apply(nullptr, "DOOR_OPEN", "BOOL_true"));
}
