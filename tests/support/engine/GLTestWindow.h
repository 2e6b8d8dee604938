#ifndef KGE_TESTS_GL_TEST_WINDOW_H
#define KGE_TESTS_GL_TEST_WINDOW_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Color.h"

class GLGraphics;

// One SDL OpenGL window per test process (double buffer, 8-bit stencil), set up for 2D
// drawing. It is never closed: Mesa's leftovers after SDL_Quit cannot be suppressed.
namespace GLTestWindow {

// Starts SDL's video, trying a few times: a busy X server now and then refuses a connection
// that a moment later it accepts. False when it never starts.
bool startVideo();
// Opens the window on first use (needs an X display, e.g. xvfb-run); false when it can't.
bool open(int width = 1024, int height = 768);
// The renderer bound to the window, reset to a cleared 2D frame.
GLGraphics* beginFrame();
// The back buffer's pixel at window coordinates (origin top-left).
Color readPixel(int x, int y);
// A w x h block of the back buffer, rows from the top, left to right.
std::vector<Color> readPixels(int x, int y, int w, int h);
int width();
int height();

// Whether two colours agree within the tolerance on red, green and blue; the failure says both.
::testing::AssertionResult near(const Color& got, const Color& want, int tolerance = 8);
// Writes the back buffer as a BMP into $KGE_TEST_OUTPUT (created when missing), for a look
// after a failure; false when the variable is unset or the file can't be written.
bool saveScreenshot(const std::string& fileName);

}  // namespace GLTestWindow

// A test that draws into the window: every test starts on a cleared 2D frame.
class GLFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    g_ = GLTestWindow::beginFrame();
  }
  Color at(int x, int y) { return GLTestWindow::readPixel(x, y); }

  GLGraphics* g_ = nullptr;
};

#endif
