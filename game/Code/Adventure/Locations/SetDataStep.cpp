/*
 * Parses a typed value from script text and writes it to a variable container, returning false
 * before any write when the container or the text is unusable. applyToCurrentPlayer only picks the
 * container; without a player it passes null, which apply rejects.
 */
#include "Adventure/Locations/SetDataStep.h"

#include <sstream>
#include <vector>

#include "DataContainer.h"
#include "Log.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "StringUtils.h"

bool SetDataStep::apply(BaseDataContainer* variables, const std::string& key, const std::string& dataValue) {
  if (!variables) return false;
  std::vector<std::string> pieces;
  StringUtils::split(dataValue, pieces, '_');
  if (pieces.size() < 2) return false;
  const std::string& type = pieces[0];
  const std::string& value = pieces[1];
  if (type != "BOOL" && type != "INTEGER" && type != "FLOAT" && type != "STRING") return false;
  // Looked up before the write, since afterwards the key would be there. The warning does not stop
  // the write.
  if (!variables->getObject(key)) {
    Log().warning() << "SetData: game variable \"" << key
                    << "\" is not declared in the defaults; it shifts the later values of the profile file";
  }
  if (type == "BOOL") {
    variables->setBool(key, StringUtils::toBool(value));
  } else if (type == "INTEGER") {
    // Text that does not parse, or overflows an int, stores -1 and still returns true: INTEGER_12
    // gives 12, INTEGER_abc gives -1.
    int number = -1;
    int parsed = 0;
    if (std::istringstream(value) >> parsed) number = parsed;
    variables->setInt(key, number);
  } else if (type == "FLOAT") {
    float number = -1.0f;
    float parsed = 0.0f;
    if (std::istringstream(value) >> parsed) number = parsed;
    variables->setFloat(key, number);
  } else {
    variables->setString(key, value);
  }
  return true;
}

bool SetDataStep::applyToCurrentPlayer(const std::string& key, const std::string& dataValue) {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  return apply(profile ? profile->getDataContainer() : nullptr, key, dataValue);
}
