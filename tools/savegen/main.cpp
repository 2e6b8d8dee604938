// savegen <folder>: writes the game's prepared saves into the folder, from the data in
// Content/ (run from the repository root).
#include <cstdio>
#include <string>

#include "PreparedSaves.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: savegen <output folder>\n");
    return 2;
  }
  std::string error;
  if (!PreparedSaves::writeAll(argv[1], error)) {
    std::fprintf(stderr, "savegen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
