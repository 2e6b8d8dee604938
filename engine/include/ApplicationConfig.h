#ifndef KGE_APPLICATION_CONFIG_H
#define KGE_APPLICATION_CONFIG_H

#include <string>
#include <vector>

#include "SingletonContainer.h"

// One logo screen shown at start, in file order.
struct LogoScreenInfo {
  std::string type;
  std::string folder;
  std::string fileName;
};

// One custom mouse cursor picture; the id plays no part in choosing it.
struct CursorInfo {
  int id = 0;
  std::string imageFile;
};

// One supported language of a version 1.1 file.
struct LanguageInfo {
  std::string code;        // attribute "active"
  std::string labelsFile;  // attribute "labels"
  std::string flagFile;    // attribute "flag"
};

// The application configuration (XML, root "Config"): logical resolution, caption, save
// folder, credits, languages, logo screens, cursors, default volumes, full-screen mode.
// Made with defaults on first use; the game loads it once at start-up.
class ApplicationConfig : public SingletonContainer<ApplicationConfig> {
 public:
  static ApplicationConfig* getSingleton();
  // From the application's destructor; the next getSingleton starts over from defaults.
  static void destroySingleton();

  // A file that cannot be read or parsed leaves every field as it was.
  void loadFromFile(const std::string& path);
  // Chooses the custom cursor at the index and gives its picture to the application.
  // False, changing nothing, without an application or for an index outside the list.
  bool setCursor(int index);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getBitDepth() const { return bitDepth_; }
  // Letterbox offsets: where the logical screen starts inside the window.
  int getOffsetX() const { return offsetX_; }
  int getOffsetY() const { return offsetY_; }
  // By the game after the video mode is set: half of window size minus logical size.
  void setOffsetX(int offset) { offsetX_ = offset; }
  void setOffsetY(int offset) { offsetY_ = offset; }
  const std::string& getWindowCaption() const { return windowCaption_; }
  const std::string& getSaveGameFolder() const { return saveGameFolder_; }
  const std::string& getSaveGameFileName() const { return saveGameFileName_; }
  const std::string& getCreditsFileName() const { return creditsFileName_; }
  const std::string& getActiveLanguage() const { return activeLanguage_; }
  const std::string& getLabelsFileName() const { return labelsFileName_; }
  const std::string& getStartingLanguage() const { return startingLanguage_; }
  const std::string& getCursorFolder() const { return cursorFolder_; }
  int getCurrentCursor() const { return currentCursor_; }
  int getSoundVolume() const { return soundVolume_; }
  int getMusicVolume() const { return musicVolume_; }
  // 0 auto, 1 windowed, 2 full screen, -1 not given.
  int getFullscreenMode() const { return fullscreenMode_; }
  int getVersionMajor() const { return versionMajor_; }
  int getVersionMinor() const { return versionMinor_; }
  const std::vector<LogoScreenInfo>& getLogoScreens() const { return logoScreens_; }
  const std::vector<CursorInfo>& getCursors() const { return cursors_; }
  const std::vector<LanguageInfo>& getLanguages() const { return languages_; }

 private:
  ApplicationConfig() = default;
  ~ApplicationConfig() = default;
  ApplicationConfig(const ApplicationConfig&) = delete;
  ApplicationConfig& operator=(const ApplicationConfig&) = delete;

  int width_ = -1;
  int height_ = -1;
  int bitDepth_ = -1;
  int offsetX_ = 0;
  int offsetY_ = 0;
  std::string windowCaption_ = "KestrelApplication";
  std::string saveGameFolder_;
  std::string saveGameFileName_;
  std::string creditsFileName_;
  std::string activeLanguage_;
  std::string labelsFileName_;
  std::string startingLanguage_;
  std::string cursorFolder_;
  int currentCursor_ = 0;  // the loader sets -1
  int soundVolume_ = 75;
  int musicVolume_ = 50;
  int fullscreenMode_ = -1;
  int versionMajor_ = 1;
  int versionMinor_ = 0;
  std::vector<LogoScreenInfo> logoScreens_;
  std::vector<CursorInfo> cursors_;
  std::vector<LanguageInfo> languages_;
};

#endif
