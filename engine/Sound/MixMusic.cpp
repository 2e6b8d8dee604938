/*
 * Plays a music file through SDL_mixer, which has just one music stream: play and fadeOut
 * therefore stop whatever music is current, even another object's.
 */
#include "MixMusic.h"

#include <SDL/SDL_mixer.h>

MixMusic::MixMusic(const std::string& path) {
  music_ = Mix_LoadMUS(path.c_str());
  loaded_ = music_ != nullptr;
}

MixMusic::~MixMusic() {
  if (music_ != nullptr) Mix_FreeMusic(music_);
}

void MixMusic::play(int loops) {
  Mix_HaltMusic();
  Mix_PlayMusic(music_, loops);
}

void MixMusic::fadeIn(int ms, int loops) { Mix_FadeInMusic(music_, loops, ms); }

void MixMusic::fadeOut(int ms) { Mix_FadeOutMusic(ms); }
