#ifndef KGE_PLATFORM_APP_DATA_FOLDER_H
#define KGE_PLATFORM_APP_DATA_FOLDER_H

// Stands in for the Windows shell's per-user application-data folder: on Linux the save
// folder lives under the XDG data directory. It does not create the folder.

#include <string>

namespace platform {

// $XDG_DATA_HOME, else $HOME/.local/share, else the passwd entry's home + "/.local/share",
// else ".". Never empty, so a save folder can never land at the filesystem root.
std::string appDataFolder();

// Creates one folder (mode 0755); false when it could not be made (it may already exist).
bool makeFolder(const std::string& path);

}  // namespace platform

#endif
