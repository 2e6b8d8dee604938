/*
 * Builds test file paths below one output folder, which is created again on each request, so
 * callers need not prepare it.
 */
#include "TestFiles.h"

#include <cstdlib>
#include <fstream>

#include "FileUtils.h"

namespace TestFiles {

std::string outputFolder() {
  const char* out = std::getenv("KGE_TEST_OUTPUT");
  // A variable set to an empty string counts as unset.
  std::string folder = out && *out ? out : "/tmp/kge-test-output";
  FileUtils::createDirectories(folder);
  return folder;
}

std::string outputPath(const std::string& name) { return outputFolder() + "/" + name; }

std::string write(const std::string& name, const std::string& text) {
  std::string path = outputPath(name);
  std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
  file << text;
  return path;
}

}  // namespace TestFiles
