#include <SDL/SDL.h>

namespace testaudio {

template <typename Predicate>
bool waitFor(Predicate predicate, int timeoutMs) {
  const Uint32 start = SDL_GetTicks();
  while (!predicate()) {
    if (static_cast<int>(SDL_GetTicks() - start) > timeoutMs) return false;
    SDL_Delay(1);
  }
  return true;
}

}  // namespace testaudio
