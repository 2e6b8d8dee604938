#ifndef KRV_TOOLS_SAVEGEN_PREPARED_SAVES_H
#define KRV_TOOLS_SAVEGEN_PREPARED_SAVES_H

#include <string>
#include <vector>

// The prepared saves the game ships: the start of a new game and the four chapter saves
// of the main menu. They are written with the game's own Profile code from the journey,
// locations, inventory and variables in Content/, so a change to any of those needs them
// written again. Run from the repository root.
class PreparedSaves {
 public:
  // The command that regenerates the committed copies in Content/Config.
  static const char* const kRegenerateCommand;

  // The file names, as they lie in Content/Config.
  static std::vector<std::string> fileNames();

  // Writes every prepared save into the folder (made when missing); false with the
  // reason when the data cannot make them.
  static bool writeAll(const std::string& folder, std::string& error);
};

#endif
