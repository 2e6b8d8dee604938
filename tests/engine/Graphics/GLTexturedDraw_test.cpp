// Textured draws leave the model-view matrix alone, filter a 1:1 draw at a whole pixel
// position by nearest texel and copy an opaque picture drawn so in white without blending;
// the pictures they make must be the very pixels of the earlier way (a linearly filtered,
// blended quad centred on the origin under a translation by half its size, inside a push
// and pop), under whatever matrix the caller has set.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AngelFont.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "Widgets/TextLabel.h"

namespace {

// Close to 1/255: takes a colour channel from 0..255 to the 0..1 range of glColor4f.
const float kByteToFloat = 0.003921569f;

// The textured draw as it was before the matrix change went into the vertices.
void drawCentredUnderTranslation(int x, int y, unsigned width, unsigned height, Texture* texture, const UVRect& uv,
                                 const Color& c) {
  glColor4f(c.r * kByteToFloat, c.g * kByteToFloat, c.b * kByteToFloat, c.a * kByteToFloat);
  glEnable(GL_TEXTURE_2D);
  texture->bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Tells the texture object about the linear filter that the raw GL calls have just set.
  texture->setNearest(false);
  glPushMatrix();
  const float tw = static_cast<float>(texture->getTextureWidth()), th = static_cast<float>(texture->getTextureHeight());
  // Picture pixels become texture coordinates by dividing by the texture's size, which can be
  // larger than the picture's.
  const float left = uv.left / tw, right = uv.right / tw, top = uv.top / th, bottom = uv.bottom / th;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The vertices lie half a size to either side of (x, y), and this shift puts the top left back
  // there. For x = 100 and w = 300 they run from -50 to 250, and adding 150 gives 100 to 400.
  glTranslatef(w * 0.5f, h * 0.5f, 0.0f);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(right, top);
  glVertex3f(fx + w / 2, fy - h / 2, 0.0f);
  glTexCoord2f(left, top);
  glVertex3f(fx - w / 2, fy - h / 2, 0.0f);
  glTexCoord2f(right, bottom);
  glVertex3f(fx + w / 2, fy + h / 2, 0.0f);
  glTexCoord2f(left, bottom);
  glVertex3f(fx - w / 2, fy + h / 2, 0.0f);
  glEnd();
  glPopMatrix();
}

// Four bytes per pixel, rows from the bottom up. The order doesn't matter here, as both frames are
// read the same way.
std::vector<unsigned char> windowPixels() {
  std::vector<unsigned char> pixels(static_cast<size_t>(GLTestWindow::width()) * GLTestWindow::height() * 4);
  glReadPixels(0, 0, GLTestWindow::width(), GLTestWindow::height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Counts a pixel once however many of its channels differ, with no tolerance. Buffers of unequal
// length are compared only as far as the shorter one reaches.
int differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  int count = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    if (std::memcmp(&a[i], &b[i], 4) != 0) ++count;
  }
  return count;
}

// Returns a copy that can be compared with == before and after a draw.
std::vector<float> modelView() {
  std::vector<float> matrix(16);
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix.data());
  return matrix;
}

// Draws the same frame twice from a cleared window under the matrix `setUp` sets: once
// the earlier way, once through the renderer; the number of pixels that differ.
int pixelsChangedBy(const std::function<void(GLGraphics*)>& setUp, const std::function<void(GLGraphics*)>& earlier,
                    const std::function<void(GLGraphics*)>& now) {
  GLGraphics* graphics = GLTestWindow::beginFrame();
  // A coloured background shows blending mistakes that black could hide, such as a transparent
  // edge drawn as solid black.
  graphics->fillRect(0, 0, GLTestWindow::width(), GLTestWindow::height(), Color(20, 60, 90, 255));
  setUp(graphics);
  earlier(graphics);
  const std::vector<unsigned char> before = windowPixels();
  graphics = GLTestWindow::beginFrame();
  graphics->fillRect(0, 0, GLTestWindow::width(), GLTestWindow::height(), Color(20, 60, 90, 255));
  // The second frame starts afresh, so the matrix has to be set again before the same draw is
  // repeated.
  setUp(graphics);
  now(graphics);
  return differingPixels(before, windowPixels());
}

class GLTexturedDraw : public GLFrameTest {};

TEST_F(GLTexturedDraw, scaledDrawsGiveTheSamePixelsUnderEveryMatrix) {
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  GLTexture glyphs("tests/data/content/Fonts/CentSchool_0.png", nullptr);
  GLTexture photo("tests/data/content/Images/Samples/plain.jpg", nullptr);
  // The cases count on having both kinds of picture. If either sample changed, the copy or the
  // blended route would go untested without anyone noticing.
  ASSERT_TRUE(photo.isOpaque());
  ASSERT_FALSE(panel.isOpaque());
  struct Case {
    const char* what;
    Texture* texture;
    int x, y;
    unsigned width, height;
    UVRect uv;
    Color color;
    std::function<void(GLGraphics*)> matrix;
  };
  // Alpha 180 makes the draw translucent, so even an opaque picture has to be blended with it.
  const Color tint(255, 200, 120, 180);
  // Cases 1:1, in white and at whole pixels may use nearest texels, and an opaque picture may then
  // be copied. The others each break one of those conditions by a tint, a stretch, a fraction of a
  // pixel or a rotation, and must still match. The 33 x 17 draw at (7, 9) has its centre at (23.5,
  // 17.5), which tests the half-pixel arithmetic.
  const std::vector<Case> cases = {
      {"whole picture", &panel, 100, 50, 300, 200, UVRect(0, 0, 300, 200), Color::white, [](GLGraphics*) {}},
      {"odd size, half-pixel centre", &panel, 7, 9, 33, 17, UVRect(10, 20, 43, 37), tint, [](GLGraphics*) {}},
      {"stretched", &panel, 40, 300, 450, 100, UVRect(0, 0, 300, 200), tint, [](GLGraphics*) {}},
      {"opaque picture 1:1 in white", &photo, 200, 100, 40, 30, UVRect(0, 0, 40, 30), Color::white,
       [](GLGraphics* g) { g->translate(13.0f, 21.0f); }},
      {"part of an opaque picture 1:1 in white", &photo, 5, 6, 17, 11, UVRect(9, 4, 26, 15), Color::white,
       [](GLGraphics*) {}},
      {"opaque picture 1:1, faded", &photo, 200, 100, 40, 30, UVRect(0, 0, 40, 30), tint, [](GLGraphics*) {}},
      {"opaque picture stretched", &photo, 200, 100, 80, 45, UVRect(0, 0, 40, 30), Color::white,
       [](GLGraphics*) {}},
      {"opaque picture at a fractional translation", &photo, 200, 100, 40, 30, UVRect(0, 0, 40, 30), Color::white,
       [](GLGraphics* g) { g->translate(0.5f, 0.0f); }},
      {"partly off the window", &panel, -120, -60, 300, 200, UVRect(0, 0, 300, 200), Color::white, [](GLGraphics*) {}},
      {"glyph under a widget's translation", &glyphs, 3, 5, 14, 22, UVRect(30, 0, 44, 22), tint,
       [](GLGraphics* g) { g->translate(612.0f, 407.0f); }},
      {"fractional translation", &panel, 10, 10, 301, 199, UVRect(0, 0, 300, 200), Color::white,
       [](GLGraphics* g) { g->translate(0.5f, 0.25f); }},
      {"rotated", &panel, -150, -100, 300, 200, UVRect(0, 0, 300, 200), Color::white,
       [](GLGraphics* g) {
         // The picture is drawn from (-150, -100) at 300 x 200, so it turns about its own centre,
         // which this puts at (500, 380).
         g->translate(500.0f, 380.0f);
         g->rotate(30.0f, 0.0f, 0.0f, 1.0f);
       }},
      {"rotated inside a pushed matrix, then popped back to a translation", &panel, 31, 47, 77, 55,
       UVRect(0, 0, 300, 200), tint,
       [](GLGraphics* g) {
         // The rotation is gone again by the time of the draw. A renderer that remembers what kind
         // of matrix is set has to go back to the plain translation on the pop.
         g->translate(100.0f, 100.0f);
         g->pushMatrix();
         g->rotate(45.0f, 0.0f, 0.0f, 1.0f);
         g->popMatrix();
       }},
      {"scaled", &panel, 20, 30, 300, 200, UVRect(0, 0, 300, 200), tint, [](GLGraphics* g) { g->scale(1.5f, 0.75f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int changed = pixelsChangedBy(
        c.matrix,
        [&](GLGraphics*) { drawCentredUnderTranslation(c.x, c.y, c.width, c.height, c.texture, c.uv, c.color); },
        [&](GLGraphics* g) { g->drawTextureScaled(c.x, c.y, c.width, c.height, c.texture, c.uv, c.color); });
    // Even one pixel off is a failure.
    EXPECT_EQ(0, changed);
  }
}

TEST_F(GLTexturedDraw, texturedDrawsLeaveTheMatrixAndItsStackAsTheyFoundThem) {
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "rotated" : "translated");
    // A new frame for each round keeps the transforms of the first from adding to those of the
    // second.
    g_ = GLTestWindow::beginFrame();
    g_->translate(12.0f, 34.0f);
    if (rotated) g_->rotate(10.0f, 0.0f, 0.0f, 1.0f);
    const std::vector<float> matrix = modelView();
    GLint depth = 0;
    // The depth is compared as well as the matrix, because a push without its pop leaves the
    // values equal but the stack one deeper.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    g_->drawTextureScaled(5, 6, 70, 80, &panel, UVRect(0, 0, 300, 200), Color::white);
    g_->drawTextureQuad(&panel, PointF(0, 0), PointF(50, 0), PointF(50, 40), PointF(0, 40), UVRect(0, 0, 300, 200),
                        Color::white);
    EXPECT_EQ(matrix, modelView());
    GLint after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(depth, after);
  }
}

TEST_F(GLTexturedDraw, anOpaquePictureIsCopiedAndBlendingComesBackForTheNextDraw) {
  GLTexture photo("tests/data/content/Images/Samples/plain.jpg", nullptr);
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  g_ = GLTestWindow::beginFrame();
  g_->drawTexture(10, 10, &photo, Color::white);
  // The copy draws without blending, so the renderer has to restore it afterwards, or the next
  // translucent picture would be drawn solid.
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint mode = 0;
  // The texture environment must be back at modulate too, since tints rely on the texture being
  // multiplied by the current colour.
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(GL_MODULATE, mode);
  // With blending off the caller's way, a copy must not turn it on.
  g_->enableBlending(false);
  g_->drawTexture(10, 10, &photo, Color::white);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  g_->enableBlending(true);
  // The panel's transparent hole (150, 100) still shows the copied picture under it.
  g_->drawTexture(140, 90, &photo, Color::white);
  const Color under = at(150, 100);
  g_->drawTexture(0, 0, &panel, Color::white);
  // Compared exactly: a fully transparent pixel blended over the photo must not change it at all.
  EXPECT_EQ(under, at(150, 100));
}

TEST_F(GLTexturedDraw, aPictureIsOpaqueWhenEveryPixelIs) {
  const struct {
    const char* path;
    bool opaque;
  } cases[] = {
      {"tests/data/content/Images/Samples/plain.jpg", true},
      {"tests/data/content/Images/Samples/tile.webp", true},
      {"tests/data/content/Images/Samples/photo.jpg", false},  // its companion cuts a hole
      {"tests/data/content/Images/Samples/panel.png", false},
      {"tests/data/content/Images/Samples/no-such.png", false},
  };
  for (const auto& c : cases) {
    GLTexture texture(c.path, nullptr);
    EXPECT_EQ(c.opaque, texture.isOpaque()) << c.path;
  }
}

TEST_F(GLTexturedDraw, aLabelWithoutBackgroundOrShadowLooksAsWhenBothWereDrawn) {
  AngelFont font("tests/data/content/Fonts/CentSchool.fnt");
  // Alpha 0 serves as both background and shadow colour, the case in which the label has nothing
  // to draw for either.
  const Color clear(0, 0, 0, 0);
  TextLabel label("Harbour, 27 glyphs of text!", &font, 0, Color(250, 240, 200, 255), clear, clear);
  label.setRect(0, 0, 400, 40);
  const int changed = pixelsChangedBy(
      [](GLGraphics* g) { g->translate(200.0f, 300.0f); },
      [&](GLGraphics* g) {
        // The reference draws all three layers in order: background, shadow text two pixels lower,
        // then the text itself. Blending alpha 0 changes nothing, so a label that leaves out the
        // first two must give identical pixels.
        g->fillRect(0, 0, 400, 40, clear);
        font.drawText(g, 0, 2, label.getText(), clear);
        font.drawText(g, 0, 0, label.getText(), label.getLabelColor());
      },
      [&](GLGraphics* g) { label.render(g, nullptr); });
  EXPECT_EQ(0, changed);
}

}  // namespace
