/*
 * Checks the shader manager on a real OpenGL context by drawing a single texel over a small window
 * and reading the centre pixel back. The tests share one window, and each opens it before its
 * first GL or shader call, because those need a current context. One test compares the shader's
 * colours with known values and then draws without it, one covers loads that must give null and
 * the freeing of a program, and one compares the printed availability report with the answer
 * returned.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL/SDL.h>

#include <cstdlib>

#include "GLTestWindow.h"
#include "Shader/GlslSupport.h"
#include "Shader/glShaderManager.h"

namespace {

// One window for the whole test program; it stays open at exit (Mesa under the
// sanitizers reports its own leftovers after SDL_Quit).
bool openWindow() {
  // Only a success is remembered: after a failure the next test tries to open the window again.
  static bool open = false;
  if (open) return true;
  if (!GLTestWindow::startVideo()) return false;
  // SDL reads GL attributes when the video mode is set, so this has to come before
  // SDL_SetVideoMode. The depth of 0 there asks for the display's current one.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  open = SDL_SetVideoMode(64, 64, 0, SDL_OPENGL) != nullptr;
  return open;
}

// Draws a full-window quad with a one-texel texture of the given bytes, optionally
// through the shader, and reads the centre pixel back.
void drawTexel(const unsigned char texel[3], cwc::glShader* shader, unsigned char out[3]) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
  // Nearest sampling hands the texel's bytes on unblended.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glViewport(0, 0, 64, 64);
  // With both matrices at identity the vertices are already clip coordinates, so -1 to 1 covers
  // the whole viewport and the centre pixel is certain to be drawn.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  // The default texture environment multiplies the texel by the current colour; with white the
  // fixed pipeline gives the texel's bytes back unchanged.
  glColor4f(1, 1, 1, 1);
  if (shader) shader->begin();
  // The strip runs bottom left, bottom right, top left, top right, so its two triangles share a
  // diagonal and fill the square.
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(1, 0);
  glVertex2f(1, -1);
  glTexCoord2f(0, 1);
  glVertex2f(-1, 1);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glEnd();
  if (shader) shader->end();
  glDisable(GL_TEXTURE_2D);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The pixel is read without swapping buffers first, since the contents of the back buffer are
  // not defined after a swap.
  glReadPixels(32, 32, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, out);
  glDeleteTextures(1, &texture);
}

}  // namespace

TEST(glShaderManager, videoProgramTurnsYCbCrIntoRgb) {
  ASSERT_TRUE(openWindow()) << SDL_GetError();
  ASSERT_TRUE(cwc::hasGlslSupport());
  cwc::glShaderManager manager;
  cwc::glShader* shader = manager.loadFromFile(nullptr, "tests/data/content/Shaders/VideoYCbCr.frag");
  ASSERT_NE(shader, nullptr);
  struct Case {
    unsigned char ycc[3];
    int rgb[3];
  };
  // Y', Cb and Cr travel in the red, green and blue channels of the texture. The values are
  // limited range: Y' 16 is black, 235 is white, and 128 in both chroma channels means no colour.
  const Case cases[] = {{{81, 90, 240}, {255, 0, 0}},
                        {{145, 54, 34}, {0, 255, 0}},
                        {{41, 240, 110}, {0, 0, 255}},
                        {{235, 128, 128}, {255, 255, 255}},
                        {{16, 128, 128}, {0, 0, 0}}};
  for (const Case& c : cases) {
    unsigned char out[3];
    drawTexel(c.ycc, shader, out);
    // The 8-bit samples only approximate the pure colours and the shader rounds in its own way,
    // hence the margin of 4.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.rgb[i], 4) << "channel " << i;
  }
  // After end the fixed pipeline draws the bytes as they are.
  unsigned char out[3];
  drawTexel(cases[0].ycc, nullptr, out);
  EXPECT_NEAR(out[0], 81, 1);
  EXPECT_NEAR(out[2], 240, 1);
}

TEST(glShaderManager, programsThatCannotBeMadeGiveNull) {
  ASSERT_TRUE(openWindow()) << SDL_GetError();
  ASSERT_TRUE(cwc::hasGlslSupport());
  cwc::glShaderManager manager;
  EXPECT_EQ(manager.loadFromFile(nullptr, "tests/data/content/Shaders/NoSuchShader.frag"), nullptr);
  EXPECT_EQ(manager.loadFromFile(nullptr, "tests/data/video/Broken.frag"), nullptr);
  // Null and an empty string both stand for no shader of that kind, so this asks for a program
  // with nothing in it. The load below uses an empty vertex name where the first test used null,
  // and must succeed.
  EXPECT_EQ(manager.loadFromFile("", ""), nullptr);
  cwc::glShader* shader = manager.loadFromFile("", "tests/data/content/Shaders/VideoYCbCr.frag");
  ASSERT_NE(shader, nullptr);
  // The first call finds the program and gives it up; the second must see that the manager no
  // longer holds this pointer and answer false.
  EXPECT_TRUE(manager.free(shader));
  EXPECT_FALSE(manager.free(shader));
}

TEST(glShaderManager, availabilityCheckPrintsTheVersionAndItsVerdict) {
  ASSERT_TRUE(openWindow()) << SDL_GetError();
  // The capture encloses just this call. Other tests in the same process may have asked before, so
  // the check has to print its report each time and not only the first.
  testing::internal::CaptureStdout();
  const bool available = cwc::hasGlslSupport();
  const std::string out = testing::internal::GetCapturedStdout();
  // glGetString returns null on failure, so the pointer is asserted before it is used as a search
  // text.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(out.find(version), std::string::npos) << out;
  // The verdict must begin a line of its own and agree with the returned value; either verdict is
  // accepted here.
  EXPECT_NE(out.find(available ? "\n[OK]" : "\n[FAILED]"), std::string::npos) << out;
  EXPECT_TRUE(cwc::glslKnownAvailable() == available);
}
