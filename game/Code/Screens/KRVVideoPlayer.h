#ifndef KRV_SCREENS_KRV_VIDEO_PLAYER_H
#define KRV_SCREENS_KRV_VIDEO_PLAYER_H

#include <string>

#include "VideoPlayer/VideoPlayerScreen.h"

// The intro and outro video: set up only once the fade-in has ended, its sound at the
// player's sound volume, skipped by a click; afterwards a journey location named in the
// file, the credits (385385) or the main menu.
class KRVVideoPlayer : public VideoPlayerScreen {
 public:
  enum ExitCode { EXIT_ENDED = 0, EXIT_SKIPPED = 100 };
  // A next location that shows the credits (then the main menu) when the journey has no
  // location of that id.
  static constexpr int kCreditsLocationId = 385385;
  static constexpr int kFadeMs = 300;

  explicit KRVVideoPlayer(const std::string& configFile);
  ~KRVVideoPlayer() override;

  void init() override;
  void onEnterFinished() override;
  void onLeaveFinished(int exitCode) override;
  void onVideoFinished() override;
  void readExtraConfig(TiXmlElement* root) override;
  void onMouseDown(MouseEvent* event) override;

  int getNextLocationId() const { return nextLocationId_; }

 private:
  int nextLocationId_ = -1;
};

#endif
