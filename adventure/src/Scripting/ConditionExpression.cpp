/*
 * Evaluates a condition text by cutting it into tokens and folding them in groups of three plus a
 * connector. evaluate keeps a running result and the connector still waiting for its right side,
 * evaluateTerm turns a group into a boolean, and applyOperator serves both comparisons and
 * connectors. There is no operator precedence, and malformed text is not reported.
 */
#include "Scripting/ConditionExpression.h"

#include <vector>

#include "DataContainer.h"
#include "DataObject.h"
#include "StringUtils.h"

namespace ConditionExpression {

bool evaluate(const std::string& expression, const DataContainer* variables) {
  if (expression.empty()) {
    return false;
  }
  std::vector<std::string> tokens;
  StringUtils::split(expression, tokens, ' ');
  const size_t count = tokens.size();

  bool accumulator = false;
  std::string pending;  // a connector is pending when not empty
  size_t position = 0;
  while (true) {
    // position never exceeds count, so the unsigned difference cannot wrap. A trailing connector
    // is dropped: "BOOL-a EQUAL true AND" returns the first term.
    if (count - position < 3) {
      return accumulator;
    }
    const bool term =
        evaluateTerm(tokens[position], tokens[position + 1], tokens[position + 2], variables);
    position += 3;
    const bool remains = position < count;
    if (remains && pending.empty()) {
      pending = tokens[position];
      accumulator = term;
    } else if (!remains && !pending.empty()) {
      return applyOperator(accumulator, pending, term);
    } else if (remains) {
      // With term a true and terms b and c false, "a OR b AND c" folds as (true OR false) AND
      // false, which is false.
      accumulator = applyOperator(accumulator, pending, term);
      pending = tokens[position];
    } else {
      return term;
    }
    position += 1;
  }
}

bool evaluateTerm(const std::string& keyToken, const std::string& op, const std::string& value,
                  const DataContainer* variables) {
  std::vector<std::string> pieces;
  StringUtils::split(keyToken, pieces, '-');
  // A bare "BOOL" names no variable.
  if (pieces.size() < 2 || pieces[0] != "BOOL") {
    return false;
  }
  // Stays false for a missing variable, so "BOOL-a EQUAL false" then holds.
  bool variable = false;
  if (variables) {
    const DataObjectBool* object = dynamic_cast<const DataObjectBool*>(variables->getObject(pieces[1]));
    variable = object && object->getValue();
  }
  return applyOperator(variable, op, StringUtils::toBool(value));
}

bool applyOperator(bool left, const std::string& op, bool right) {
  if (op == "EQUAL") {
    return left == right;
  }
  if (op == "NOT_EQUAL") {
    return left != right;
  }
  if (op == "AND") {
    return left && right;
  }
  if (op == "OR") {
    return left || right;
  }
  return false;
}

}  // namespace ConditionExpression
