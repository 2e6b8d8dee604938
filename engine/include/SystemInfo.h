#ifndef KGE_SYSTEM_INFO_H
#define KGE_SYSTEM_INFO_H

#include <map>
#include <string>
#include <vector>

// A display size; aspect is width / height, worked out when the record is made.
struct Resolution {
  int width = 0;
  int height = 0;
  float aspect = 0.0f;

  Resolution() = default;
  Resolution(int w, int h);

  // At least as wide and at least as high as the other.
  bool covers(const Resolution& other) const { return width >= other.width && height >= other.height; }
  // Mode order: wider first, then higher first.
  static bool comesBefore(const Resolution& a, const Resolution& b);
};

// The machine's display (full-screen modes, desktop size) and the machine configurations
// of "Content/Config/SystemInfo.xml"; picks the configuration alias that the game uses as
// its configuration variant.
class SystemInfo {
 public:
  // Asks SDL (video initialised, no mode set yet) for the modes and the desktop size,
  // then reads the configurations file unless the path is empty.
  explicit SystemInfo(const std::string& path);
  // The same with the modes and the desktop given (tests, and machines without SDL video).
  SystemInfo(const std::string& path, const std::vector<Resolution>& modes, const Resolution& desktop);
  virtual ~SystemInfo();
  SystemInfo(const SystemInfo&) = delete;
  SystemInfo& operator=(const SystemInfo&) = delete;

  // The alias preceding, in alias order, the first configuration that covers the desktop;
  // the default alias when that one is first in order or when none covers it.
  std::string getConfigurationAlias() const;
  std::string getPlatformName() const { return "WIN"; }
  // After the video mode is set: the requested window size and the video surface's size.
  void setCurrentResolution(const Resolution& windowSize);

  // Full-screen modes, largest first.
  const std::vector<Resolution>& getModes() const { return modes_; }
  // Aspect of the largest mode; 0 without modes.
  float getModeAspect() const { return modeAspect_; }
  const Resolution& getDesktop() const { return desktop_; }
  // Null until setCurrentResolution.
  const Resolution* getRequestedSize() const { return requestedSize_; }
  const Resolution* getSurfaceSize() const { return surfaceSize_; }
  const std::map<std::string, Resolution>& getConfigurations() const { return configurations_; }
  const std::string& getDefaultAlias() const { return defaultAlias_; }

 private:
  void setModes(const std::vector<Resolution>& modes);
  void loadConfigurations(const std::string& path);

  float modeAspect_ = 0.0f;
  std::string defaultAlias_ = "default";
  Resolution desktop_;
  Resolution* requestedSize_ = nullptr;  // owned; null until setCurrentResolution
  Resolution* surfaceSize_ = nullptr;    // owned; null until setCurrentResolution
  std::vector<Resolution> modes_;
  std::map<std::string, Resolution> configurations_;  // by alias
};

#endif
