#ifndef KGE_TESTS_CONTROLS_TEST_KIT_H
#define KGE_TESTS_CONTROLS_TEST_KIT_H

// Fakes shared by the tests of the engine's controls, dialogs and text widgets.

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "KeyEvent.h"
#include "MouseEvent.h"
#include "Point.h"
#include "ScreenBase.h"
#include "Sound.h"
#include "Texture.h"

namespace controls_test {

// Every byte except line breaks is `advance` pixels wide; records every drawText call.
class FixedFont : public Font {
 public:
  struct Drawn {
    int x;
    int y;
    std::string text;
    Color color;
  };

  explicit FixedFont(int advance = 10, int lineHeight = 20);

  void loadDeferred() override {}
  int getTextWidth(const std::string& text) const override;
  void renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                  bool useAlpha) override;
  void drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) override;
  void reloadGLResources() override {}
  void releaseGLResources() override {}

  std::vector<Drawn> drawn;

 private:
  int advance_;
};

// A texture made from a picture file without OpenGL: its image serves the pixel hit tests
// and its size the layout; bind, reload and unload do nothing.
class PictureTexture : public Texture {
 public:
  explicit PictureTexture(const std::string& path);
  void loadDeferred() override {}
  void bind() override {}
  void reload() override {}
  void unload() override {}
};

// Counts plays; every other operation does nothing.
class CountingSound : public Sound {
 public:
  void play() override { ++plays; }
  void playLooped(int loops) override { (void)loops; }
  void fadeIn(int loops, int ms) override { (void)loops; (void)ms; }
  void fadeOut(int ms) override { (void)ms; }
  void halt() override {}
  bool isPlaying() const override { return false; }
  int plays = 0;
};

// Records fills and texture draws with their positions in screen coordinates (the
// translations of the matrix stack applied) and the depth value at the time of drawing.
class RecordingCanvas : public Graphics {
 public:
  struct Fill {
    int x, y, width, height;  // as passed
    int screenX, screenY;
    Color color;
  };
  struct Draw {
    Texture* texture;
    int x, y;  // as passed
    int screenX, screenY;
    unsigned width, height;
    UVRect uv;
    Color color;
    int depth;
  };

  void loadIdentity() override { offsetX_ = offsetY_ = 0; }
  void clear() override {}
  void set2DMode(int, int, int) override {}
  void set3DMode(int, int, int) override {}
  void swapBuffers() override {}
  void fillRect(int x, int y, int width, int height, const Color& color) override;
  void drawRect(int, int, int, int, const Color&) override {}
  void drawTextureScaled(int x, int y, unsigned width, unsigned height, Texture* texture, const UVRect& uv,
                         const Color& color) override;
  void enableBlending(bool) override {}
  void pushMatrix() override;
  void popMatrix() override;
  void drawLine(const PointF&, const PointF&, float, bool, const Color&) override {}
  void setClipRect(int, int, int, int) override {}
  void enableClipping(bool) override {}
  void translate(float x, float y) override;
  void rotate(float, float, float, float) override {}
  void scale(float, float) override {}
  void drawTextureOutlineUV(int, int, Texture*, const Color&, int, float, int, int, const UVRect&) override {}
  void drawTextureOutlineTexturedUV(int, int, Texture*, Texture*, int, float, int, int, const UVRect&) override {}
  void drawTriangle(const PointF&, const PointF&, const PointF&, const Color&) override {}
  void drawTextureQuad(Texture*, const PointF&, const PointF&, const PointF&, const PointF&, const UVRect&,
                       const Color&) override {}

  // The draws of one texture, in order.
  std::vector<Draw> drawsOf(const Texture* texture) const;
  void reset() {
    fills.clear();
    draws.clear();
  }

  std::vector<Fill> fills;
  std::vector<Draw> draws;

 private:
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  std::vector<std::pair<float, float>> stack_;
};

// The application object of the tests: the labels of tests/data/controls/Labels.xml, a
// clock that moves only when told, a settable pointer and, through the application
// configuration, a 1024 x 768 screen.
class TestApp : public GameApp {
 public:
  TestApp();
  ~TestApp() override;

  void init() override {}
  char translateKeyChar(uint16_t unicode) override;
  void run() override {}
  Point getMousePosition() const override { return mouse_; }
  void setMousePosition(const Point& position) override { mouse_ = position; }

  void advanceClock(uint64_t ms) { now_ += ms; }
  uint64_t now() const { return now_; }

 private:
  uint64_t now_ = 0;
  Point mouse_{-1000, -1000};
};

// A screen with nothing of its own, entered at once (its widgets take mouse input).
class TestScreen : public ScreenBase {
 public:
  explicit TestScreen(GameApp* app);
  void loadResources() override {}
  void init() override {}
  // Routes an event the way the application does (window pixels).
  void send(MouseEvent event) { onMouseEvent(&event); }
  void send(KeyEvent event) { onKeyEvent(&event); }
};

MouseEvent mouseDown(int x, int y, int button = MouseEvent::BUTTON_LEFT);
MouseEvent mouseUp(int x, int y, int button = MouseEvent::BUTTON_LEFT);
MouseEvent mouseMove(int x, int y, int held = 0);
KeyEvent keyDown(int key, unsigned char character = 0);

}  // namespace controls_test

#endif
