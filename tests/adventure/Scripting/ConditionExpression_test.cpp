/*
 * Feeds condition strings to the evaluator with a fixed set of variables and compares the results.
 * An expression is read as tokens separated by single blanks: a key such as BOOL-A, an operator
 * and a value, then a connector and the next three tokens. Terms are combined from left to right
 * without precedence. Malformed input gives a result instead of an error, and the tables fix what
 * that result is.
 */
#include <gtest/gtest.h>

#include "DataContainer.h"
#include "Scripting/ConditionExpression.h"

namespace {

struct Case {
  const char* expression;
  bool expected;
  const char* why;
};

// Variables: A true, B false, D false, N an integer 1, S a string "true"; C is absent.
BaseDataContainer* makeVariables() {
  // The caller must delete the container. N and S hold values that would count as true if
  // converted, so they show that only variables stored as booleans are read.
  BaseDataContainer* variables = new BaseDataContainer();
  variables->setBool("A", true);
  variables->setBool("B", false);
  variables->setBool("D", false);
  variables->setInt("N", 1);
  variables->setString("S", "true");
  return variables;
}

}  // namespace

TEST(ConditionExpression, evaluatesEveryCaseOfTheTable) {
  // Two blanks in a row produce an empty token: "BOOL-A  EQUAL 1" has an empty operator and is
  // false. Order matters too: with A true and B and D false, "A or B and D" is (true or false) and
  // false, which is false, while giving AND precedence would make it true. A connector counts only
  // when three tokens follow it; otherwise the first term decides.
  const Case cases[] = {
      {"", false, "empty expression"},
      {"BOOL-A EQUAL 1", true, "true variable equals 1"},
      {"BOOL-A EQUAL true", true, "value word true"},
      {"BOOL-A EQUAL yes", true, "value word yes"},
      {"BOOL-A EQUAL TRUE", false, "capital TRUE reads as false"},
      {"BOOL-A NOT_EQUAL 0", true, "not equal"},
      {"BOOL-B EQUAL 0", true, "false variable equals 0"},
      {"BOOL-C EQUAL 0", true, "absent variable is false"},
      {"BOOL-C EQUAL 1", false, "absent variable is not true"},
      {"BOOL-C NOT_EQUAL 0", false, "absent variable not-equal 0"},
      {"BOOL-N EQUAL 1", false, "integer variable reads as false"},
      {"BOOL-S EQUAL 1", false, "string variable reads as false"},
      {"BOOL-A-B EQUAL 1", true, "pieces after the name are ignored"},
      {"BOOL EQUAL 0", false, "bare BOOL names no variable"},
      {"BOOL- EQUAL 0", true, "empty variable name is an absent variable"},
      {"INT-A EQUAL 1", false, "key not starting with BOOL"},
      {"bool-A EQUAL 1", false, "key prefix is case-sensitive"},
      {"BOOL-A GREATER 0", false, "unknown operator"},
      {"BOOL-A equal 1", false, "operator is case-sensitive"},
      {"BOOL-A AND 1", true, "AND as a term operator"},
      {"BOOL-B OR 1", true, "OR as a term operator"},
      {"BOOL-A EQUAL 1 AND BOOL-B EQUAL 0", true, "two terms AND"},
      {"BOOL-A EQUAL 1 AND BOOL-B EQUAL 1", false, "two terms AND, second false"},
      {"BOOL-B EQUAL 1 OR BOOL-A EQUAL 1", true, "two terms OR"},
      {"BOOL-A EQUAL 1 OR BOOL-B EQUAL 1 AND BOOL-D EQUAL 1", false,
       "left to right: (A or B) and D"},
      {"BOOL-B EQUAL 1 AND BOOL-D EQUAL 1 OR BOOL-A EQUAL 1", true,
       "left to right: (B and D) or A"},
      {"BOOL-A EQUAL 1 XOR BOOL-A EQUAL 1", false, "unknown connector"},
      {"BOOL-A EQUAL 1 AND", true, "dangling connector: the term's value"},
      {"BOOL-A EQUAL 1 AND BOOL-B", true, "connector and one token: first term"},
      {"BOOL-A EQUAL 1 AND BOOL-B EQUAL", true, "connector and two tokens: first term"},
      {"BOOL-A EQUAL", false, "two tokens alone"},
      {"BOOL-A  EQUAL 1", false, "double blank shifts the tokens"},
      {"BOOL-A EQUAL 1  BOOL-B EQUAL 1", false, "empty connector: B's term alone"},
      {"BOOL-B EQUAL 1  BOOL-A EQUAL 1", true, "empty connector: A's term alone"},
      {"BOOL-A EQUAL 1 ", true, "trailing blank gives an empty connector"},
      {" BOOL-A EQUAL 1", false, "leading blank shifts the tokens"},
  };
  BaseDataContainer* variables = makeVariables();
  for (const Case& c : cases) {
    // EXPECT lets the loop go on after a failing row, so the remaining rows are still checked and
    // the container is deleted below.
    EXPECT_EQ(c.expected, ConditionExpression::evaluate(c.expression, variables))
        << c.why << ": \"" << c.expression << "\"";
  }
  delete variables;
}

TEST(ConditionExpression, withoutVariablesEveryVariableIsFalse) {
  // A null container acts like one in which the variable is absent: it reads as false, which
  // equals 0.
  EXPECT_TRUE(ConditionExpression::evaluate("BOOL-A EQUAL 0", nullptr));
  EXPECT_FALSE(ConditionExpression::evaluate("BOOL-A EQUAL 1", nullptr));
}

TEST(ConditionExpression, operatorTable) {
  struct OperatorCase {
    bool left;
    const char* op;
    bool right;
    bool expected;
  };
  // Operators must match exactly, so lower case, a trailing blank or an empty word gives false,
  // even for two true sides. The rule that an empty connector yields the second term's value
  // therefore belongs to evaluate and not to applyOperator.
  const OperatorCase cases[] = {
      {true, "EQUAL", true, true},      {true, "EQUAL", false, false},
      {false, "EQUAL", false, true},    {true, "NOT_EQUAL", false, true},
      {true, "NOT_EQUAL", true, false}, {true, "AND", true, true},
      {true, "AND", false, false},      {false, "OR", true, true},
      {false, "OR", false, false},      {true, "", true, false},
      {true, "and", true, false},       {true, "EQUAL ", true, false},
  };
  for (const OperatorCase& c : cases) {
    EXPECT_EQ(c.expected, ConditionExpression::applyOperator(c.left, c.op, c.right))
        << c.left << " " << c.op << " " << c.right;
  }
}
