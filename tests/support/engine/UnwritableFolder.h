#ifndef KGE_TESTS_UNWRITABLE_FOLDER_H
#define KGE_TESTS_UNWRITABLE_FOLDER_H

#include <string>

// Makes a folder read-only for the calling thread while it lives: its mode loses every
// write bit, and a thread running as root also gives up the capabilities that would
// write through the mode anyway (they come back at the end). isReadOnly says whether a
// probe file really could not be made, so a test can tell a folder it failed to lock.
//   UnwritableFolder locked(saveFolder);
//   ASSERT_TRUE(locked.isReadOnly());
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::string& folder);
  ~UnwritableFolder();
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  bool isReadOnly() const { return readOnly_; }

 private:
  bool probeWritable() const;

  std::string folder_;
  unsigned mode_ = 0;
  bool modeChanged_ = false;
  bool capabilitiesDropped_ = false;
  unsigned savedCapabilities_[6] = {};
  bool readOnly_ = false;
};

#endif
