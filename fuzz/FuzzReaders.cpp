/*
 * Keeps the list of readers that static registrations fill before main, and writes an input's
 * bytes into a per-process folder for readers that open a path.
 */
#include "FuzzReaders.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Built on first call, so registrations from other source files work in whatever order their
// statics initialise.
std::vector<FuzzReader>& table() {
  static std::vector<FuzzReader> readers;
  return readers;
}

void removeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FuzzInput::folder(), ignored);
}

}  // namespace

const std::string& FuzzInput::folder() {
  static std::string path;
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kge-fuzz." + std::to_string(getpid());
    std::filesystem::create_directories(path);
    // Registered after path is constructed, so at exit the handler runs before path is destroyed.
    std::atexit(&removeFolder);
  }
  return path;
}

std::string FuzzInput::file(const std::string& name) const {
  const std::string path = folder() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data_), static_cast<std::streamsize>(size_));
  return path;
}

bool FuzzReaders::add(const FuzzReader& reader) {
  table().push_back(reader);
  return true;
}

const FuzzReader* FuzzReaders::find(const std::string& name) {
  for (const FuzzReader& reader : table()) {
    if (name == reader.name) return &reader;
  }
  return nullptr;
}

const std::vector<FuzzReader>& FuzzReaders::all() { return table(); }
