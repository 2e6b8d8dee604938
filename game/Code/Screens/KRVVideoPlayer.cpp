/*
 * Plays a video between two fades and then chooses the screen that follows. init sets just the
 * transitions; the end of the fade-in loads the config, and readExtraConfig picks the next
 * location id out of it. The video's end and a click both go through leave, with different exit
 * codes. onLeaveFinished then detaches the music hook, pops this screen and shows the successor.
 */
#include "Screens/KRVVideoPlayer.h"

#include <SDL_mixer.h>
#include <tinyxml.h>

#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GameApp.h"
#include "GenericEntry.h"
#include "Menus/CreditsScreen.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/MainMenu.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "SaveGame.h"
#include "Theora/TheoraVideoClip.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"

KRVVideoPlayer::KRVVideoPlayer(const std::string& configFile) : VideoPlayerScreen(configFile) {}

KRVVideoPlayer::~KRVVideoPlayer() = default;

void KRVVideoPlayer::init() {
  // No loadConfig here: the video is set up once the fade-in has ended.
  setEnterTransition(new FadeInTransition(kFadeMs, Color(0, 0, 0, 255)));
  setLeaveTransition(new FadeOutTransition(kFadeMs, Color(0, 0, 0, 255)));
}

void KRVVideoPlayer::onEnterFinished() {
  loadConfig(getConfigFileName());
  SaveGame* saveGame = g_app ? g_app->getSaveGame() : nullptr;
  // The cast yields null for an entry of another type; the clip then keeps the gain it already
  // has.
  const GenericEntry<int>* volume =
      saveGame ? dynamic_cast<const GenericEntry<int>*>(saveGame->getEntry("SOUND_VOLUME")) : nullptr;
  if (!volume || !clip_) return;
  // The setting is a percentage: 70 becomes a gain of 0.7.
  if (SDLMixerAudioInterface* audio = dynamic_cast<SDLMixerAudioInterface*>(clip_->getAudioInterface()))
    audio->gain = volume->getValue() * 0.01f;
}

void KRVVideoPlayer::readExtraConfig(TiXmlElement* root) {
  // A missing attribute leaves the id at -1.
  if (root) root->QueryIntAttribute("nextLocationId", &nextLocationId_);
  // Values in the file, read after this, still win.
  if (g_app) {
    renderWidth_ = static_cast<float>(g_app->getWidth());
    renderHeight_ = static_cast<float>(g_app->getHeight());
  }
}

void KRVVideoPlayer::onVideoFinished() { leave(EXIT_ENDED, true); }

void KRVVideoPlayer::onMouseDown(MouseEvent* event) {
  (void)event;
  // A click during the fade-out must not start a second leave.
  if (phase_ == PHASE_LEAVING) return;
  leave(EXIT_SKIPPED, true);
}

void KRVVideoPlayer::onLeaveFinished(int exitCode) {
  // The audio thread must stop reading the clip's sound before the clip goes with us.
  Mix_HookMusic(nullptr, nullptr);
  // Copied to locals because this screen may be gone once popScreen returns.
  const int id = nextLocationId_;
  GameApp* app = g_app;
  if (!app) return;
  app->popScreen();
  // True only for a video that ran to its end, so a skipped one opens the main menu with false.
  const bool firstShow = exitCode == EXIT_ENDED;
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  switch (JourneyLocationLauncher::show(id, profile)) {
    case JourneyLocationLauncher::SHOWN:
      break;
    case JourneyLocationLauncher::NO_LOCATION:
      if (id == kCreditsLocationId) {
        app->pushScreen(new CreditsScreen(true));
      } else {
        app->pushScreen(new MainMenu(firstShow));
      }
      break;
    case JourneyLocationLauncher::NOT_A_SCREEN:
      app->pushScreen(new MainMenu(false));
      break;
  }
}
