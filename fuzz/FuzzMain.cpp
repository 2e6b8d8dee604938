// The libFuzzer entry points of every fuzz program: the reader to run is named by the
// environment variable KGE_FUZZ_READER (libFuzzer's own flags stay as they are; its fork
// and merge children inherit the variable).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Assert.h"
#include "FuzzReaders.h"

namespace {
const FuzzReader* g_reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  const char* name = std::getenv("KGE_FUZZ_READER");
  g_reader = name ? FuzzReaders::find(name) : nullptr;
  if (!g_reader) {
    std::fprintf(stderr, "KGE_FUZZ_READER must name one of these readers:\n");
    for (const FuzzReader& reader : FuzzReaders::all()) std::fprintf(stderr, "  %s\n", reader.name);
    std::exit(2);
  }
  // Reports on bad data are expected by the thousand; they are counted, not printed.
  kge::setAssertHandler([](const kge::AssertReport&) {});
  if (g_reader->setUp) g_reader->setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_reader->read(FuzzInput(data, size));
  return 0;
}
