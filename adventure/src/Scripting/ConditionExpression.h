#ifndef KGE_ADVENTURE_CONDITION_EXPRESSION_H
#define KGE_ADVENTURE_CONDITION_EXPRESSION_H

#include <string>

class DataContainer;

// Expressions of terms "BOOL-<variable> <operator> <value>" joined by connectors, split at
// every single blank and combined strictly left to right. Malformed parts are false.
namespace ConditionExpression {

bool evaluate(const std::string& expression, const DataContainer* variables);
// The variable's boolean (false when absent or of another kind) against the value word.
bool evaluateTerm(const std::string& keyToken, const std::string& op, const std::string& value,
                  const DataContainer* variables);
// "EQUAL", "NOT_EQUAL", "AND", "OR"; any other text gives false.
bool applyOperator(bool left, const std::string& op, bool right);

}  // namespace ConditionExpression

#endif
