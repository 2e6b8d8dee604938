#ifndef KRV_SYSTEM_LOCALIZED_FILE_NAME_H
#define KRV_SYSTEM_LOCALIZED_FILE_NAME_H

#include <string>

// The file of a language: exactly "EN" keeps the configured name; any other code
// (case-sensitive) gives the name without its extension, then the code and ".xml".
//   localizedFileName("Content/Config/Labels.xml", "DE") == "Content/Config/LabelsDE.xml"
std::string localizedFileName(const std::string& fileName, const std::string& language);
// The same with the active language of the application configuration.
std::string localizedFileName(const std::string& fileName);

#endif
