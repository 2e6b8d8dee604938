/*
 * Runs the application on SDL 1.2 and OpenGL: it opens the window and audio, turns SDL events into
 * engine events and paces the frames. Each frame polls events, updates the active screens, draws
 * the whole stack and then deletes the queued screens. The walks over the stack use a copy,
 * because a screen may change the stack while it is called. Losing focus pauses the timer and
 * stops the frames, and leaves full screen until focus returns. A mode switch rebuilds the
 * projection and the GL resources, since the context may not survive it.
 */
#include "SDLGameApp.h"

#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_opengl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ApplicationConfig.h"
#include "Color.h"
#include "FileUtils.h"
#include "GLGraphics.h"
#include "GameState.h"
#include "KeyEvent.h"
#include "Log.h"
#include "MouseEvent.h"
#include "Animation/ParticleEngine.h"
#include "ResourceManager.h"
#include "SDLSoundSystem.h"
#include "SystemInfo.h"
#include "Texture.h"
#include "Timer.h"

SDLGameApp* g_sdlApp = nullptr;

namespace {

// Click counting is shared by every button: any button event within 100 ms of the
// previous one adds to the count.
uint32_t g_lastButtonTicks = 0;
int g_clickCount = 1;

// Highest number tried for a screenshot's name; when all are taken, no file is written.
const int kMaxScreenshots = 9998;

uint32_t videoFlags(bool fullscreen) { return SDL_OPENGL | (fullscreen ? SDL_FULLSCREEN : 0); }

// Other buttons give 0, so their events still reach the screens but name no button.
int engineButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseEvent::BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return MouseEvent::BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return MouseEvent::BUTTON_MIDDLE;
    default: return 0;
  }
}

// Unlike engineButton this can combine buttons: with left and right held during a move, both bits
// are set.
int engineButtonMask(Uint8 sdlState) {
  int mask = 0;
  if (sdlState & SDL_BUTTON(SDL_BUTTON_LEFT)) mask |= MouseEvent::BUTTON_LEFT;
  if (sdlState & SDL_BUTTON(SDL_BUTTON_RIGHT)) mask |= MouseEvent::BUTTON_RIGHT;
  if (sdlState & SDL_BUTTON(SDL_BUTTON_MIDDLE)) mask |= MouseEvent::BUTTON_MIDDLE;
  return mask;
}

}  // namespace

SDLGameApp::SDLGameApp() {
#ifdef __GLIBC__
  // Pictures of megabytes come and go with every scene. In mappings of their own they go
  // back to the system when freed; glibc would otherwise raise this threshold after the
  // first such free and keep later pictures in the heap. Not lower: the renderer's
  // per-frame buffers would then be mapped and unmapped every frame.
  mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);
#endif
  graphics_ = new GLGraphics();
  g_sdlApp = this;
  // The click clock, the loop's sleeps and the video mode calls go through these members instead
  // of calling SDL directly.
  eventTicks_ = [] { return static_cast<uint32_t>(SDL_GetTicks()); };
  sleep_ = [](uint32_t ms) { SDL_Delay(ms); };
  setVideoMode_ = [](int width, int height, int bpp, uint32_t flags) {
    return SDL_SetVideoMode(width, height, bpp, flags);
  };
  int imageResult = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
  Log().info() << "IMG_Init result " << imageResult;
  int mixResult = Mix_Init(MIX_INIT_OGG);
  Log().info() << "MixInit: " << mixResult;
}

SDLGameApp::~SDLGameApp() {
  delete systemInfo_;
  systemInfo_ = nullptr;
  delete graphics_;
  graphics_ = nullptr;
  delete soundSystem_;
  soundSystem_ = nullptr;
  delete cursorTexture_;
  cursorTexture_ = nullptr;
  if (windowIcon_) SDL_FreeSurface(windowIcon_);
  windowIcon_ = nullptr;
  IMG_Quit();
  // No Mix_Quit: SDL_mixer 1.2 keeps stale state after it, so the next Mix_Init and
  // Mix_Quit in the same process free the same memory twice. The process ends soon after.
  if (g_sdlApp == this) g_sdlApp = nullptr;
}

char SDLGameApp::translateKeyChar(uint16_t unicode) {
  // Only codes up to 0xFF fit the single character: 0x00E9 gives the byte 0xE9, while 0x20AC gives
  // 0.
  if (unicode & 0xFF00) return 0;
  return static_cast<char>(unicode & 0xFF);
}

// ---- start-up ------------------------------------------------------------------------

void SDLGameApp::initSDL() {
  // A busy X server now and then refuses a connection that a moment later it accepts.
  const int kAttempts = 5;
  const int kRetryDelayMs = 200;
  // SDL_Init runs again before each pass, so five failures mean four waits, about 800 ms, before
  // the process exits.
  for (int attempt = 1; SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0; ++attempt) {
    if (attempt == kAttempts) {
      onInitError(0);
      // Without SDL there is no window to draw into.
      Log().error() << "Unable to start SDL: " << SDL_GetError();
      std::exit(EXIT_FAILURE);
    }
    Log().warning() << "SDL did not start (" << SDL_GetError() << "); trying again";
    SDL_Delay(kRetryDelayMs);
  }
  // SDL 1.2 fills in a key's unicode value only when this is on, and onKey takes the character
  // from it.
  SDL_EnableUNICODE(1);
  // A held key arrives as further key-down events, the first after 500 ms and then one every 30
  // ms.
  SDL_EnableKeyRepeat(500, 30);
}

void SDLGameApp::setWindowParameters(int width, int height, bool fullscreen) {
  width_ = width;
  height_ = height;
  fullscreen_ = fullscreen;
}

void SDLGameApp::initAudio() {
  // The sound system is made only once the device is open; a failure is reported and start-up goes
  // on without one.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    soundSystem_ = new SDLSoundSystem();
    Mix_AllocateChannels(16);
    return;
  }
  onInitError(1);
  Log().error() << "Unable to open audio!";
}

void SDLGameApp::initVideoMode(int bitsPerPixel) {
  // SDL applies GL attributes when the mode is set, and wants the icon before the first mode call,
  // so both come ahead of it.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (windowIcon_) SDL_WM_SetIcon(windowIcon_, nullptr);
  SDL_WM_SetCaption(name_.c_str(), nullptr);
  videoSurface_ = setVideoMode_(width_, height_, bitsPerPixel, videoFlags(fullscreen_));
  if (!videoSurface_) {
    onInitError(2);
    // Going on would draw into no GL context.
    Log().error() << "Unable to set the video mode " << width_ << "x" << height_ << ": "
                  << SDL_GetError();
    std::exit(EXIT_FAILURE);
  }
}

void SDLGameApp::setupProjection() {
  int width = width_;
  int height = height_;
  // The reported surface size wins over the size of the video surface, and the requested window
  // size is the last resort.
  if (systemInfo_ && systemInfo_->getSurfaceSize()) {
    width = systemInfo_->getSurfaceSize()->width;
    height = systemInfo_->getSurfaceSize()->height;
  } else if (videoSurface_) {
    width = videoSurface_->w;
    height = videoSurface_->h;
  }
  graphics_->initWindow(width, height, 1000);
}

void SDLGameApp::shutdown() {
  ParticleEngine::getSingleton()->clear();
  Mix_CloseAudio();
  g_audioClosed = true;
  SDL_Quit();
  // Does not return. Static destructors still run from here, by which time g_audioClosed is
  // already set.
  std::exit(0);
}

void SDLGameApp::setSystemInfo(SystemInfo* systemInfo) {
  if (systemInfo == systemInfo_) return;
  delete systemInfo_;
  systemInfo_ = systemInfo;
}

void SDLGameApp::setCursor(Texture* cursor) {
  // The application owns the cursor, so setting the current one again must not delete it.
  if (cursor == cursorTexture_) return;
  delete cursorTexture_;
  cursorTexture_ = cursor;
}

// ---- the loop ------------------------------------------------------------------------

uint32_t SDLGameApp::elapsedTicks() const { return static_cast<uint32_t>(timer_->getElapsed()); }

// Does not return to its caller: the screens hear of the exit first, then onQuit runs, and
// shutdown ends the process.
void SDLGameApp::run() {
  beginLoop();
  while (runFrame()) {
  }
  notifyScreensOfExit();
  onQuit();
  shutdown();
}

// Starts the clock here, so time spent loading before the loop does not count towards the first
// frame.
void SDLGameApp::beginLoop() { previousTicks_ = elapsedTicks(); }

bool SDLGameApp::runFrame() {
  // Without focus nothing is updated or drawn; the loop blocks on the next event until one makes
  // the application active again.
  while (!active_) {
    waitWhileInactive();
    sleep_(100);
  }
  pollEvents();
  uint32_t dt = elapsedTicks() - previousTicks_;
  previousTicks_ = elapsedTicks();
  // A frame that took longer than the budget still advances the game by the budget only, so a
  // stall slows the game down instead of making it jump.
  if (dt > kFrameBudgetMs) dt = kFrameBudgetMs;
  ParticleEngine::getSingleton()->update(static_cast<int>(dt));
  if (frameObserver_) frameObserver_(FRAME_UPDATE);
  update(static_cast<int>(dt));
  render();
  // After the event, update and render walks, whose copies of the stack may still point to a
  // screen queued during them.
  flushDeleteQueue();
  // Signed on purpose: a frame 5 ms over the budget gives -5 and no sleep, where an unsigned
  // difference would be a huge wait.
  int32_t remaining = static_cast<int32_t>(kFrameBudgetMs) -
                      static_cast<int32_t>(elapsedTicks() - previousTicks_);
  if (remaining > 0) sleep_(static_cast<uint32_t>(remaining));
  // quit_ ends the loop at once, while a request needs the consent of canQuit. A refused request
  // is dropped, so it has to be made again.
  if (quit_) return false;
  if (quitRequested_ && canQuit()) return false;
  quitRequested_ = false;
  return true;
}

void SDLGameApp::update(int dt) {
  preUpdate(dt);
  // A screen may push or pop during its update: walk a copy, skip what left the stack.
  const std::vector<GameState*> screens = screens_;
  for (GameState* screen : screens) {
    if (isOnStack(screen) && screen->isActive()) screen->update(dt);
  }
}

void SDLGameApp::render() {
  graphics_->loadIdentity();
  graphics_->clear();
  renderUnderScreens(graphics_);
  // Bottom to top, so upper screens cover lower ones. Unlike update, this includes inactive
  // screens.
  const std::vector<GameState*> screens = screens_;
  for (GameState* screen : screens) {
    if (isOnStack(screen)) screen->render(graphics_);
  }
  renderOverScreens(graphics_);
  if (cursorTexture_ && cursorVisible_) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    graphics_->drawTexture(x, y, cursorTexture_, Color::white);
  }
  // The picture the player sees is the one in the back buffer now.
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    takeScreenshot();
  }
  // Called before the swap, while the finished frame is still in the back buffer.
  if (frameObserver_) frameObserver_(FRAME_DRAWN);
  graphics_->swapBuffers();
}

void SDLGameApp::notifyScreensOfExit() {
  const std::vector<GameState*> screens = screens_;
  // Top to bottom, skipping a screen that an earlier onAppExit took off the stack.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (*it && isOnStack(*it)) (*it)->onAppExit();
  }
}

// ---- events --------------------------------------------------------------------------

void SDLGameApp::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatchEvent(event);
}

void SDLGameApp::waitWhileInactive() {
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) return;
  // Any activation event wakes the loop; everything else, a close request included, is
  // dropped while the application has no focus.
  if (event.type == SDL_ACTIVEEVENT) onFocusChange(event.active.gain != 0);
}

void SDLGameApp::dispatchEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_ACTIVEEVENT:
      // SDL also sends this event when the pointer enters or leaves the window; only a change of
      // input focus counts here.
      if (event.active.state & SDL_APPINPUTFOCUS) onFocusChange(event.active.gain != 0);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      onKey(event.key);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      onMouseEvent(event);
      break;
    case SDL_QUIT:
      // Only noted here; runFrame decides at the end of the frame.
      quitRequested_ = true;
      break;
    default:
      break;
  }
}

void SDLGameApp::onFocusChange(bool gained) {
  if (gained) {
    // setFullscreen(false) has cleared fullscreen_ by now, so this separate flag remembers that
    // full screen must come back.
    if (fullscreenSuspended_) {
      fullscreenSuspended_ = false;
      setFullscreen(true);
      onFullscreenRestored();
    }
    active_ = true;
    timer_->resume();
    onFocusGained();
    return;
  }
  if (fullscreen_) {
    // Set before the switch, and only when leaving full screen, so a windowed application stays
    // windowed when focus returns.
    fullscreenSuspended_ = true;
    setFullscreen(false);
    onFullscreenSuspended();
  }
  active_ = false;
  timer_->pause();
  onFocusLost();
}

void SDLGameApp::onKey(const SDL_KeyboardEvent& sdlKey) {
  const SDL_keysym& sym = sdlKey.keysym;
  KeyEvent event;
  event.key = sym.sym;
  event.modifiers = sym.mod;
  event.unicode = sym.unicode;
  // Through unsigned char, so that 0xE9 becomes 233 and not -23 where char is signed.
  event.character = static_cast<unsigned char>(translateKeyChar(sym.unicode));
  if (sdlKey.type == SDL_KEYUP) {
    event.type = KeyEvent::KEY_UP;
  } else {
    const bool alt = (sym.mod & (KMOD_LALT | KMOD_RALT)) != 0;
    // The shortcuts below are swallowed on key down only; the matching key up still goes to the
    // screens.
    if (sym.sym == SDLK_RETURN && alt) {
      setFullscreen(!isFullscreen());
      return;
    }
    if (sym.sym == SDLK_F4 && alt) {
      quitRequested_ = true;
      return;
    }
    if (sym.sym == SDLK_F8) {
      // Written at the end of the next render, so the file shows a whole frame.
      requestScreenshot();
      return;
    }
    event.type = KeyEvent::KEY_DOWN;
  }
  dispatchKeyEvent(&event);
}

void SDLGameApp::dispatchKeyEvent(KeyEvent* event) {
  const std::vector<GameState*> screens = screens_;
  // From the top down to each active screen. A screen cannot stop the event by a return value, and
  // all of them get the same object, so a change made by one is seen by those below.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (isOnStack(*it) && (*it)->isActive()) (*it)->onKeyEvent(event);
  }
}

void SDLGameApp::dispatchMouseEvent(MouseEvent* event) {
  const std::vector<GameState*> screens = screens_;
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (isOnStack(*it) && (*it)->isActive()) (*it)->onMouseEvent(event);
  }
}

void SDLGameApp::onMouseEvent(const SDL_Event& sdlEvent) {
  MouseEvent event;
  if (sdlEvent.type == SDL_MOUSEMOTION) {
    const SDL_MouseMotionEvent& motion = sdlEvent.motion;
    event.x = motion.x;
    event.y = motion.y;
    event.dx = motion.xrel;
    event.dy = motion.yrel;
    event.buttons = engineButtonMask(motion.state);
    event.type = MouseEvent::MOUSE_MOVE;
    // Stored before the dispatch, so a screen that asks for the mouse position while handling the
    // move gets the new one.
    setMousePosition(Point(event.x, event.y));
  } else if (sdlEvent.type == SDL_MOUSEBUTTONDOWN || sdlEvent.type == SDL_MOUSEBUTTONUP) {
    const SDL_MouseButtonEvent& button = sdlEvent.button;
    // SDL 1.2 reports the wheel as buttons. These events are given no position or button here and
    // leave the click count alone.
    if (button.button == SDL_BUTTON_WHEELUP) {
      event.type = MouseEvent::WHEEL_UP;
    } else if (button.button == SDL_BUTTON_WHEELDOWN) {
      event.type = MouseEvent::WHEEL_DOWN;
    } else {
      event.buttons = engineButton(button.button);
      event.x = button.x;
      event.y = button.y;
      const uint32_t now = eventTicks_();
      // Releases count too: a press at 1000 ms, its release at 1060 and a press at 1120 count 1, 2
      // and 3, so the second press reports 3 clicks. The unsigned difference stays right when the
      // tick counter wraps.
      g_clickCount = (now - g_lastButtonTicks < 100) ? g_clickCount + 1 : 1;
      g_lastButtonTicks = now;
      if (sdlEvent.type == SDL_MOUSEBUTTONDOWN) {
        event.type = MouseEvent::MOUSE_DOWN;
        event.clicks = g_clickCount;
      } else {
        event.type = MouseEvent::MOUSE_UP;
        // A release advances the shared count but always reports a single click.
        event.clicks = 1;
      }
    }
  } else {
    return;
  }
  dispatchMouseEvent(&event);
}

// ---- display mode --------------------------------------------------------------------

bool SDLGameApp::canChangeVideoMode(int width, int height, bool fullscreen) {
  (void)width;
  (void)height;
  (void)fullscreen;
  // A false result makes setFullscreen return with the mode unchanged.
  return true;
}

bool SDLGameApp::afterVideoModeChange(int width, int height, bool fullscreen) {
  (void)width;
  (void)height;
  (void)fullscreen;
  // setFullscreen ignores this result; by then the switch is done.
  return true;
}

void SDLGameApp::setFullscreen(bool fullscreen) {
  // Runs on every call, even when the mode is then refused or already set; afterVideoModeChange
  // follows only a successful switch.
  beforeVideoModeChange(fullscreen);
  if (!canChangeVideoMode(width_, height_, fullscreen)) return;
  if (fullscreen_ == fullscreen) return;
  const bool previous = fullscreen_;
  fullscreen_ = fullscreen;
  SDL_FreeSurface(videoSurface_);
  // A depth of 0 asks SDL for the current depth of the display.
  videoSurface_ = setVideoMode_(width_, height_, 0, videoFlags(fullscreen_));
  if (!videoSurface_) {
    Log().error() << "Unable to switch to " << (fullscreen ? "full screen" : "a window") << ": "
                  << SDL_GetError();
    // Back to the mode we had; the context may have been rebuilt on the way, so the
    // GL objects are made again as after a real switch.
    fullscreen_ = previous;
    videoSurface_ = setVideoMode_(width_, height_, 0, videoFlags(fullscreen_));
    if (!videoSurface_) {
      Log().error() << "Unable to restore the video mode: " << SDL_GetError();
      return;
    }
    setupProjection();
    releaseGLResources();
    reloadGLResources();
    return;
  }
  setupProjection();
  Log().info() << "switching to full screen";
  // Release must come first: it lets go of objects tied to the previous context before reload
  // makes them in the current one.
  releaseGLResources();
  reloadGLResources();
  afterVideoModeChange(width_, height_, fullscreen_);
}

void SDLGameApp::walkGLResources(bool release) {
  // Release and reload walk the same owners in the same order.
  const auto step = [release](ResourceManager* manager) {
    if (release) manager->releaseResources(3); else manager->reloadResources(3);
  };
  step(resourceManager_);
  if (cursorTexture_) {
    if (release) cursorTexture_->unload(); else cursorTexture_->reload();
  }
  for (ResourceManager* manager : extraResourceManagers_) {
    // A destroyed extra manager leaves a null slot in the list.
    if (manager) step(manager);
  }
  const std::vector<GameState*> screens = screens_;
  for (GameState* screen : screens) {
    if (!screen) continue;
    if (release) screen->releaseGLResources(); else screen->reloadGLResources();
  }
}

void SDLGameApp::releaseGLResources() { walkGLResources(true); }

void SDLGameApp::reloadGLResources() { walkGLResources(false); }

// ---- screenshots ---------------------------------------------------------------------

std::string SDLGameApp::getScreenshotFolder() const {
  // Ends in a slash because takeScreenshot appends the file name directly.
  return FileUtils::getAppDataFolder() + "/" + ApplicationConfig::getSingleton()->getSaveGameFolder() +
         "/ScreenShots/";
}

void SDLGameApp::takeScreenshot() {
  const std::string folder = getScreenshotFolder();
  FileUtils::createDirectories(folder);
  // Takes the first free number, so gaps are filled: with 1, 2 and 4 present the picture becomes
  // ScrShot3.bmp.
  for (int n = 1; n <= kMaxScreenshots; ++n) {
    const std::string path = folder + "ScrShot" + std::to_string(n) + ".bmp";
    FILE* existing = std::fopen(path.c_str(), "rb");
    if (!existing) {
      saveScreenToFile(path);
      return;
    }
    std::fclose(existing);
  }
}

namespace {

// GL's first row is the bottom one; a picture starts at the top. Flipped in place: a second
// frame would be megabytes more at the moment a picture is taken.
void flipRows(std::vector<unsigned char>& pixels, size_t rowBytes, int height) {
  // Swaps the outer rows and moves inwards. With 5 rows it swaps 0 with 4 and 1 with 3, and row 2
  // stays; with one row or none nothing moves.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(top)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(top + 1)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(bottom)));
  }
}

}  // namespace

// The current frame as RGBA bytes, top row first and without padding, or empty when the window has
// no size. Needs the GL context.
std::vector<unsigned char> SDLGameApp::readFrame() const {
  if (width_ <= 0 || height_ <= 0) return {};
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height_));
  // GL keeps this setting between calls and saveScreenToFile uses another, so each reader sets its
  // own before reading.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  flipRows(pixels, rowBytes, height_);
  return pixels;
}

void SDLGameApp::saveScreenToFile(const std::string& path) {
  if (width_ <= 0 || height_ <= 0) return;
  // Read as the rows a BMP file holds, 24-bit BGR padded to 4 bytes: SDL writes those as
  // they are instead of making a converted copy of the frame first.
  const size_t rowBytes = (static_cast<size_t>(width_) * 3 + 3) & ~static_cast<size_t>(3);
  // Rounded up to whole groups of 4 bytes: a width of 5 needs 15 and takes 16, a width of 4 needs
  // 12 and stays at 12.
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height_));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
  flipRows(pixels, rowBytes, height_);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  // The bytes lie in memory as blue, green, red. Read as a little-endian number, the first byte is
  // the lowest, so blue gets the low mask; the other byte order swaps red and blue.
  const Uint32 rmask = 0x00FF0000, gmask = 0x0000FF00, bmask = 0x000000FF;
#else
  const Uint32 rmask = 0x000000FF, gmask = 0x0000FF00, bmask = 0x00FF0000;
#endif
  // The surface borrows the pixels without copying them, so the vector must live until the surface
  // is freed, and freeing the surface leaves the vector's memory alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(pixels.data(), width_, height_, 24, static_cast<int>(rowBytes),
                                                  rmask, gmask, bmask, 0);
  if (!surface) return;
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "wb");
  // The last argument makes SDL close the stream itself, so it must not be closed again here.
  if (stream) SDL_SaveBMP_RW(surface, stream, 1);
  SDL_FreeSurface(surface);
}
