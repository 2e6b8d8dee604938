#ifndef KGE_TESTS_TEST_FILES_H
#define KGE_TESTS_TEST_FILES_H

#include <string>

// Files a test writes go below the private folder CTest gives it (KGE_TEST_OUTPUT).
namespace TestFiles {

// The output folder (created), without a trailing '/'.
std::string outputFolder();
// outputFolder() + "/" + name.
std::string outputPath(const std::string& name);
// Writes the text (bytes as they are) and returns the file's path.
std::string write(const std::string& name, const std::string& text);

}  // namespace TestFiles

#endif
