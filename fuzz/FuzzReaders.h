#ifndef KGE_FUZZ_FUZZ_READERS_H
#define KGE_FUZZ_FUZZ_READERS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One input of a fuzz run. Readers that take a path get the bytes in a file of this
// process (in its own temporary folder, under a name of the reader's choosing).
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(data_, data_ + size_); }
  std::string text() const { return std::string(reinterpret_cast<const char*>(data_), size_); }
  // Writes the bytes to <the process's folder>/<name> and gives that path.
  std::string file(const std::string& name) const;

  // The process's own folder for input files (made on first use, removed at exit).
  static const std::string& folder();

 private:
  const uint8_t* data_;
  size_t size_;
};

// A reader the fuzz programs can run: its name (also its corpus folder fuzz/corpus/<name>),
// what it needs once per process, and what it does with one input.
struct FuzzReader {
  const char* name;
  void (*setUp)();  // may be null
  void (*read)(const FuzzInput& input);
};

// The readers linked into a fuzz program, in the order they registered.
class FuzzReaders {
 public:
  // Returns true so that registration can initialise a static.
  static bool add(const FuzzReader& reader);
  static const FuzzReader* find(const std::string& name);
  static const std::vector<FuzzReader>& all();
};

// Registers a reader under a name:
//   KGE_FUZZ_READER(labels, nullptr) { LabelManager().load(input.file("labels.xml")); }
#define KGE_FUZZ_READER(id, setUpFunction)                                          \
  static void kgeFuzzRead_##id(const FuzzInput& input);                            \
  static const bool kgeFuzzRegistered_##id =                                       \
      FuzzReaders::add(FuzzReader{#id, setUpFunction, &kgeFuzzRead_##id});         \
  static void kgeFuzzRead_##id(const FuzzInput& input)

#endif
