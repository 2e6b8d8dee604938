/*
 * Derives the name of a language's file from the configured one; nothing here checks that the
 * resulting file exists.
 */
#include "System/LocalizedFileName.h"

#include "ApplicationConfig.h"
#include "FileUtils.h"

std::string localizedFileName(const std::string& fileName, const std::string& language) {
  if (language == "EN") return fileName;
  return FileUtils::removeExtension(fileName) + language + ".xml";
}

std::string localizedFileName(const std::string& fileName) {
  return localizedFileName(fileName, ApplicationConfig::getSingleton()->getActiveLanguage());
}
