/*
 * Replaces the font, texture, canvas and application with fakes that record or simulate, and
 * builds the input events that tests send. Text, fill and texture calls become entries in public
 * vectors, which a test reads afterwards. The canvas keeps a running translation, saved and
 * restored by the matrix calls, and adds it to each position it records.
 */
#include "ControlsTestKit.h"

#include <SDL_image.h>

#include "ApplicationConfig.h"
#include "SDLSurfaceImage.h"
#include "LabelManager.h"
#include "Timer.h"

namespace controls_test {

FixedFont::FixedFont(int advance, int lineHeight) : advance_(advance) { lineHeight_ = lineHeight; }

// Counts bytes, not characters, and sums over all lines instead of taking the widest: with an
// advance of 10, "ab\nc" gives 30.
int FixedFont::getTextWidth(const std::string& text) const {
  int width = 0;
  for (unsigned char ch : text) {
    if (ch != '\n' && ch != '\r') width += advance_;
  }
  return width;
}

void FixedFont::renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                           bool useAlpha) {
  (void)graphics;
  (void)useAlpha;
  drawn.push_back({x, y, text, color});
}

void FixedFont::drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) {
  (void)graphics;
  drawn.push_back({x, y, text, color});
}

PictureTexture::PictureTexture(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  // A picture that cannot be loaded leaves the image, the sizes and the loaded flag as the base
  // class set them.
  if (!surface) return;
  image_ = new SDLSurfaceImage(surface);
  width_ = textureWidth_ = surface->w;
  height_ = textureHeight_ = surface->h;
  loaded_ = true;
}

void RecordingCanvas::fillRect(int x, int y, int width, int height, const Color& color) {
  // The offset is cut to whole pixels before it is added, so x = 5 with an offset of 2.7 is
  // recorded at screen x 7.
  fills.push_back({x, y, width, height, x + static_cast<int>(offsetX_), y + static_cast<int>(offsetY_), color});
}

void RecordingCanvas::drawTextureScaled(int x, int y, unsigned width, unsigned height, Texture* texture,
                                        const UVRect& uv, const Color& color) {
  draws.push_back({texture, x, y, x + static_cast<int>(offsetX_), y + static_cast<int>(offsetY_), width, height, uv,
                   color, getDepth()});
}

void RecordingCanvas::pushMatrix() { stack_.emplace_back(offsetX_, offsetY_); }

void RecordingCanvas::popMatrix() {
  // A pop without a matching push keeps the current offset.
  if (stack_.empty()) return;
  offsetX_ = stack_.back().first;
  offsetY_ = stack_.back().second;
  stack_.pop_back();
}

void RecordingCanvas::translate(float x, float y) {
  offsetX_ += x;
  offsetY_ += y;
}

std::vector<RecordingCanvas::Draw> RecordingCanvas::drawsOf(const Texture* texture) const {
  std::vector<Draw> result;
  for (const Draw& draw : draws) {
    if (draw.texture == texture) result.push_back(draw);
  }
  return result;
}

TestApp::TestApp() {
  // The timer reads now_ through this, so its time moves only when advanceClock is called.
  setTimer(new Timer([this]() { return now_; }));
  getTimer()->reset();
  getGameMessages()->load("tests/data/controls/Labels.xml");
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/controls/AppConfig.xml");
}

TestApp::~TestApp() = default;

char TestApp::translateKeyChar(uint16_t unicode) {
  // A code above 0xFF has no single-byte form and gives 0: 0x0041 becomes 'A', 0x0141 becomes 0.
  return (unicode & 0xFF00) ? 0 : static_cast<char>(unicode & 0xFF);
}

TestScreen::TestScreen(GameApp* app) : ScreenBase("TestScreen") { onEnter(app); }

MouseEvent mouseDown(int x, int y, int button) {
  MouseEvent event;
  event.x = x;
  event.y = y;
  event.type = MouseEvent::MOUSE_DOWN;
  event.buttons = button;
  event.clicks = 1;
  return event;
}

MouseEvent mouseUp(int x, int y, int button) {
  // Starting from the press keeps the position, button and click count of both events equal.
  MouseEvent event = mouseDown(x, y, button);
  event.type = MouseEvent::MOUSE_UP;
  return event;
}

MouseEvent mouseMove(int x, int y, int held) {
  MouseEvent event;
  event.x = x;
  event.y = y;
  event.type = MouseEvent::MOUSE_MOVE;
  event.buttons = held;
  return event;
}

KeyEvent keyDown(int key, unsigned char character) {
  KeyEvent event;
  event.key = key;
  event.type = KeyEvent::KEY_DOWN;
  event.unicode = character;
  event.character = character;
  return event;
}

}  // namespace controls_test
