#ifndef KGE_SDL_GAME_APP_H
#define KGE_SDL_GAME_APP_H

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameApp.h"
#include "Point.h"

class GLGraphics;
struct KeyEvent;
struct MouseEvent;
class Graphics;
class SystemInfo;
class Texture;

// The engine's application over SDL 1.2 and OpenGL: window, event pump, display-mode
// switch, screenshots and the frame loop. The game derives its application from it.
class SDLGameApp : public GameApp {
 public:
  // Stand-ins for SDL's clock, sleep and mode switch; tests replace them.
  using TickSource = std::function<uint32_t()>;
  using SleepFunction = std::function<void(uint32_t ms)>;
  using VideoModeFunction = std::function<SDL_Surface*(int width, int height, int bpp, uint32_t flags)>;
  // Points of a frame an observer hears: just before the update (the waiting is over),
  // and once everything is drawn, before the buffers are swapped.
  enum FramePoint { FRAME_UPDATE = 0, FRAME_DRAWN = 1 };
  using FrameObserver = std::function<void(FramePoint point)>;

  // Longest step handed to updates, and the frame budget.
  static const uint32_t kFrameBudgetMs = 16;

  SDLGameApp();
  ~SDLGameApp() override;

  void init() override {}
  // The low byte, or 0 when the high byte is set.
  char translateKeyChar(uint16_t unicode) override;
  // beginLoop, runFrame until it says stop, then the exit steps and shutdown.
  void run() override;
  void showFirstScreen() override {}
  Point getMousePosition() const override { return mousePosition_; }
  void setMousePosition(const Point& position) override { mousePosition_ = position; }
  bool canQuit() override { return true; }
  void onQuit() override {}
  std::string getSaveGameHeader() const override { return "UNIMPLEMENTED"; }
  // The window's picture as a BMP file.
  void saveScreenToFile(const std::string& path) override;

  // By the game's initialisation before initVideoMode; store a surface in windowIcon_.
  virtual void loadWindowIcon() {}
  // onAppExit of every stacked screen, top down, when the loop ends.
  virtual void notifyScreensOfExit();
  // After the window regained / lost the input focus.
  virtual void onFocusGained() {}
  virtual void onFocusLost() {}
  // First test of setFullscreen; false keeps the current mode.
  virtual bool canChangeVideoMode(int width, int height, bool fullscreen);
  // Each frame, before the screens are updated.
  virtual void preUpdate(int dt) { (void)dt; }
  // Each frame, before the screens / after the screens and before the cursor.
  virtual void renderUnderScreens(Graphics* graphics) { (void)graphics; }
  virtual void renderOverScreens(Graphics* graphics) { (void)graphics; }
  // A start-up step failed: 0 SDL, 1 audio, 2 video mode. After 0 and 2 the process
  // ends with an ERROR once the hook returns: there is nothing to draw into.
  virtual void onInitError(int code) { (void)code; }
  // SDL motion, button-down and button-up events.
  virtual void onMouseEvent(const SDL_Event& event);
  // Draws the frame and swaps the buffers.
  virtual void render();
  // preUpdate, then every active screen bottom up.
  virtual void update(int dt);
  // First step of setFullscreen.
  virtual void beforeVideoModeChange(bool fullscreen) { (void)fullscreen; }
  // Last step of a successful setFullscreen; the result is not used.
  virtual bool afterVideoModeChange(int width, int height, bool fullscreen);
  // Focus came back and the full screen that focus loss had left was entered again.
  virtual void onFullscreenRestored() {}
  // Focus loss switched a full-screen window to a window.
  virtual void onFullscreenSuspended() {}
  virtual void showCursor() { cursorVisible_ = true; }
  virtual void hideCursor() { cursorVisible_ = false; }

  // Start-up steps, in the order the game calls them (loadWindowIcon between initSDL
  // and setWindowParameters).
  void initSDL();
  void setWindowParameters(int width, int height, bool fullscreen);
  void initAudio();
  void initVideoMode(int bitsPerPixel);
  void setupProjection();
  // Closes audio and SDL and ends the process with code 0.
  void shutdown();

  // One pass of the loop: waits while inactive, drains the events, updates, draws, frees
  // the delete queue and sleeps out the frame budget. False when the loop must end.
  bool runFrame();
  // Starts the frame clock (run does it; tests call it before their first runFrame).
  void beginLoop();

  // Event pump.
  void pollEvents();
  void waitWhileInactive();
  // One SDL event as the pump would hand it over.
  void dispatchEvent(const SDL_Event& event);

  void setFullscreen(bool fullscreen);
  bool isFullscreen() const { return fullscreen_; }
  bool isActive() const { return active_; }
  bool isFullscreenSuspended() const { return fullscreenSuspended_; }
  // Writes the next free "ScrShot<n>.bmp" of the screenshot folder with what the back
  // buffer holds now. F8 asks for one at the end of the next render, before the swap.
  void takeScreenshot();
  void requestScreenshot() { screenshotRequested_ = true; }
  // The folder takeScreenshot writes into (ends with "/").
  std::string getScreenshotFolder() const;

  // Replaces the cursor picture (deleting the old one); null draws none.
  void setCursor(Texture* cursor);
  Texture* getCursor() const { return cursorTexture_; }
  bool isCursorVisible() const { return cursorVisible_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  SystemInfo* getSystemInfo() const { return systemInfo_; }
  // Takes ownership.
  void setSystemInfo(SystemInfo* systemInfo);
  GLGraphics* getGraphics() const { return graphics_; }
  SDL_Surface* getVideoSurface() const { return videoSurface_; }

  void setEventClock(TickSource ticks) { eventTicks_ = std::move(ticks); }
  void setSleepFunction(SleepFunction sleep) { sleep_ = std::move(sleep); }
  void setVideoModeFunction(VideoModeFunction setMode) { setVideoMode_ = std::move(setMode); }
  // Empty by default; tests watch and capture frames with it.
  void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }

  // What the back buffer holds now, window size: RGBA rows, top row first; empty
  // without a window.
  std::vector<unsigned char> readFrame() const;

 protected:
  void onFocusChange(bool gained);
  void onKey(const SDL_KeyboardEvent& event);
  void dispatchKeyEvent(KeyEvent* event);
  void dispatchMouseEvent(MouseEvent* event);
  // Every GL object of the application, its lent registries and the screens, in that
  // order: released (true) or reloaded (false).
  void walkGLResources(bool release);
  void releaseGLResources();
  void reloadGLResources();
  uint32_t elapsedTicks() const;

  GLGraphics* graphics_ = nullptr;     // owned
  Texture* cursorTexture_ = nullptr;   // owned; null draws no cursor
  bool cursorVisible_ = true;
  SystemInfo* systemInfo_ = nullptr;   // owned; read by setupProjection
  SDL_Surface* windowIcon_ = nullptr;  // owned
  std::string name_ = "KestrelGameEngine app";
  bool fullscreen_ = false;
  SDL_Surface* videoSurface_ = nullptr;  // SDL's; last SDL_SetVideoMode result
  uint32_t previousTicks_ = 0;
  bool fullscreenSuspended_ = false;     // left full screen on focus loss
  Point mousePosition_;
  bool active_ = true;                   // frames run only while true
  bool screenshotRequested_ = false;

  TickSource eventTicks_;
  SleepFunction sleep_;
  VideoModeFunction setVideoMode_;
  FrameObserver frameObserver_;
};

// Set by the SDLGameApp constructor, cleared by its destructor.
extern SDLGameApp* g_sdlApp;

#endif
