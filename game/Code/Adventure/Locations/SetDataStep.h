#ifndef KRV_ADVENTURE_LOCATIONS_SET_DATA_STEP_H
#define KRV_ADVENTURE_LOCATIONS_SET_DATA_STEP_H

#include <string>

class BaseDataContainer;

// The "SetData" script step of the playable scenes: dataValue is a type word, "_" and the
// value ("BOOL_true", "INTEGER_3", "FLOAT_0.5", "STRING_text"); the value ends at the next "_".
class SetDataStep {
 public:
  // False when nothing was written (unknown type, no "_", no variables). A key that the
  // variables do not hold yet is reported: the profile file keeps the variables in key
  // order, so a key the defaults file does not declare shifts every later value.
  static bool apply(BaseDataContainer* variables, const std::string& key, const std::string& dataValue);
  // On the current player's variables.
  static bool applyToCurrentPlayer(const std::string& key, const std::string& dataValue);
};

#endif
