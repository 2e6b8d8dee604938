/*
 * Draws lines, shapes and pictures with fixed-function OpenGL; each draw sets its own colour and
 * texturing, while blending and the tests persist between calls. matrix_ notes whether GL's
 * model-view matrix is a pure translation and how far, and pushedKinds_ mirrors GL's stack, so
 * matrix changes have to go through the methods here. drawTextureScaled relies on that record to
 * choose sharp filtering and a cheap copy. A mode must be set before drawing, and setClipRect
 * needs the window height it stores. Outlines use the stencil buffer in two steps.
 */
#include "GLGraphics.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include "Texture.h"

namespace {

// About 1/255, so a channel of 255 becomes 1.0 and 128 about 0.502.
const float kByteToFloat = 0.003921569f;

void setColor(const Color& c) {
  glColor4f(c.r * kByteToFloat, c.g * kByteToFloat, c.b * kByteToFloat, c.a * kByteToFloat);
}

struct TexCoords {
  float left, right, top, bottom;
};

TexCoords texCoords(Texture* texture, const UVRect& uv) {
  // The divisor is the texture's size, which can exceed the picture's: a right edge of 100 on a
  // 128-wide texture gives 0.78125. A size of zero counts as 1 to avoid dividing by it.
  float w = texture->getTextureWidth() > 0 ? static_cast<float>(texture->getTextureWidth()) : 1.0f;
  float h = texture->getTextureHeight() > 0 ? static_cast<float>(texture->getTextureHeight()) : 1.0f;
  return TexCoords{uv.left / w, uv.right / w, uv.top / h, uv.bottom / h};
}

// The state every textured draw starts from: its colour, texturing on, the texture bound;
// returns the region as texture coordinates. The model-view matrix is left alone: on a
// software rasteriser every matrix change costs several times the quad itself, and text
// draws one quad per glyph.
TexCoords beginTextured(Texture* texture, const UVRect& uv, const Color& color) {
  setColor(color);
  glEnable(GL_TEXTURE_2D);
  texture->bind();
  return texCoords(texture, uv);
}

}  // namespace

void GLGraphics::initWindow(int width, int height, int depthRange) {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glViewport(0, 0, width, height);
  glClear(GL_COLOR_BUFFER_BIT);
  // A new context starts from GL's defaults: the 2D state, and the blending every draw uses.
  set2DMode(width, height, depthRange);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GLGraphics::loadIdentity() {
  glLoadIdentity();
  matrix_ = MatrixKind{true, 0.0f, 0.0f};
}

void GLGraphics::clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

void GLGraphics::set2DMode(int width, int height, int depthRange) {
  windowWidth_ = static_cast<float>(width);
  windowHeight_ = static_cast<float>(height);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped so that y grows downwards from the upper left corner; depths from
  // -1 to depthRange stay in view.
  glOrtho(0.0, width, height, 0.0, -depthRange, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_COLOR_MATERIAL);
  glLoadIdentity();
  matrix_ = MatrixKind{true, 0.0f, 0.0f};
}

void GLGraphics::set3DMode(int width, int height, int depthRange) {
  (void)depthRange;
  windowWidth_ = static_cast<float>(width);
  windowHeight_ = static_cast<float>(height);
  glEnable(GL_TEXTURE_2D);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_POLYGON_SMOOTH);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A window of no height gets an aspect of 1.0 instead of a division by zero.
  gluPerspective(60.0, height != 0 ? static_cast<double>(width) / height : 1.0, 0.1, 1000.0);
  glDepthRange(0.0, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_COLOR_MATERIAL);
  glLoadIdentity();
  matrix_ = MatrixKind{true, 0.0f, 0.0f};
}

void GLGraphics::swapBuffers() { SDL_GL_SwapBuffers(); }

void GLGraphics::fillRect(int x, int y, int width, int height, const Color& color) {
  const float z = static_cast<float>(getDepth());
  glDisable(GL_TEXTURE_2D);
  setColor(color);
  glBegin(GL_QUADS);
  glVertex3f(static_cast<float>(x), static_cast<float>(y), z);
  glVertex3f(static_cast<float>(x + width), static_cast<float>(y), z);
  glVertex3f(static_cast<float>(x + width), static_cast<float>(y + height), z);
  glVertex3f(static_cast<float>(x), static_cast<float>(y + height), z);
  glEnd();
}

void GLGraphics::drawRect(int x, int y, int width, int height, const Color& color) {
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  const float r = static_cast<float>(x + width), b = static_cast<float>(y + height);
  drawLine(PointF(l, t), PointF(r, t), 1.0f, true, color);
  drawLine(PointF(r, t), PointF(r, b), 1.0f, true, color);
  drawLine(PointF(r, b), PointF(l, b), 1.0f, true, color);
  drawLine(PointF(l, b), PointF(l, t), 1.0f, true, color);
}

void GLGraphics::drawTextureScaled(int x, int y, unsigned width, unsigned height, Texture* texture,
                                   const UVRect& uv, const Color& color) {
  if (!texture) return;
  const float z = static_cast<float>(getDepth());
  TexCoords t = beginTextured(texture, uv, color);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (!matrix_.plain) {
    setNearest(texture, false);
    // Rotated or scaled: the quad centred on the origin under a translation by half its
    // size, whose rounding differs from the corners' under such a matrix.
    glPushMatrix();
    // With x 10 and width 20 the corners lie at 0 and 20, and the shift by 10 brings them to 10
    // and 30. The pop below undoes it, so matrix_ needs no update.
    glTranslatef(w * 0.5f, h * 0.5f, 0.0f);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(t.right, t.top);
    glVertex3f(fx + w / 2, fy - h / 2, z);
    glTexCoord2f(t.left, t.top);
    glVertex3f(fx - w / 2, fy - h / 2, z);
    glTexCoord2f(t.right, t.bottom);
    glVertex3f(fx + w / 2, fy + h / 2, z);
    glTexCoord2f(t.left, t.bottom);
    glVertex3f(fx - w / 2, fy + h / 2, z);
    glEnd();
    glPopMatrix();
    return;
  }
  // Under a plain translation the rectangle's corners give the very same pixels.
  const float left = fx, top = fy, right = fx + w, bottom = fy + h;
  const bool exact = isPixelExact(width, height, uv);
  setNearest(texture, exact);
  // An opaque picture drawn 1:1 in opaque white gives the same pixels without blending and
  // without the colour's modulation; the rasteriser then copies instead of blending.
  const bool copy = exact && texture->isOpaque() && color.r == 255 && color.g == 255 && color.b == 255 &&
                    color.a == 255 && glIsEnabled(GL_BLEND);
  // The copy is taken just when blending was on, so turning it back on below restores the state
  // found here.
  if (copy) {
    glDisable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  }
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2f(t.right, t.top);
  glVertex3f(right, top, z);
  glTexCoord2f(t.left, t.top);
  glVertex3f(left, top, z);
  glTexCoord2f(t.right, t.bottom);
  glVertex3f(right, bottom, z);
  glTexCoord2f(t.left, t.bottom);
  glVertex3f(left, bottom, z);
  glEnd();
  if (copy) {
    // Left at GL_REPLACE, later pictures would lose their tint.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
  }
}

// Texels and pixels match one to one when the shift and the region's corner are whole numbers and
// the drawn size equals the region's. A 64 by 32 region drawn at that size under a shift of (10,
// 5) qualifies; a shift of 10.5 or a width of 65 does not.
bool GLGraphics::isPixelExact(unsigned width, unsigned height, const UVRect& uv) const {
  if (!matrix_.plain) return false;
  const auto whole = [](float v) { return v == static_cast<float>(static_cast<long>(v)); };
  return whole(matrix_.x) && whole(matrix_.y) && whole(uv.left) && whole(uv.top) &&
         static_cast<float>(width) == uv.right - uv.left && static_cast<float>(height) == uv.bottom - uv.top;
}

// GL changes the filter of the bound texture, so texture must be bound first, as beginTextured
// does. The flag kept in the texture saves the calls when nothing changes.
void GLGraphics::setNearest(Texture* texture, bool nearest) {
  if (texture->isNearest() == nearest) return;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  texture->setNearest(nearest);
}

void GLGraphics::enableBlending(bool enable) {
  if (enable) glEnable(GL_BLEND);
  else glDisable(GL_BLEND);
}

void GLGraphics::pushMatrix() {
  glPushMatrix();
  pushedKinds_.push_back(matrix_);
}

void GLGraphics::popMatrix() {
  glPopMatrix();
  if (pushedKinds_.empty()) return;
  // Brings back the record saved with the matrix, so a rotation inside a push and pop pair does
  // not cost later pictures the exact path.
  matrix_ = pushedKinds_.back();
  pushedKinds_.pop_back();
}

void GLGraphics::drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) {
  const float z = static_cast<float>(getDepth());
  glDisable(GL_TEXTURE_2D);
  if (smooth) glEnable(GL_LINE_SMOOTH);
  glLineWidth(width);
  setColor(color);
  glBegin(GL_LINES);
  glVertex3f(from.x, from.y, z);
  glVertex3f(to.x, to.y, z);
  glEnd();
}

void GLGraphics::setClipRect(int x, int y, int width, int height) {
  // GL counts scissor rows from the bottom: in a 600-high window, y 100 and height 50 give 600 -
  // 100 - 50 = 450. The current translation has no effect on it.
  glScissor(x, static_cast<GLint>(windowHeight_ - static_cast<float>(y) - static_cast<float>(height)), width,
            height);
}

void GLGraphics::enableClipping(bool enable) {
  if (enable) glEnable(GL_SCISSOR_TEST);
  else glDisable(GL_SCISSOR_TEST);
}

void GLGraphics::translate(float x, float y) {
  glTranslatef(x, y, 0.0f);
  // isPixelExact reads these sums only while the matrix is plain, so they need not be right after
  // a rotation or scale.
  matrix_.x += x;
  matrix_.y += y;
}

void GLGraphics::rotate(float angle, float x, float y, float z) {
  glRotatef(angle, x, y, z);
  // Even a turn by 0 counts, until loadIdentity, a mode call or popMatrix restores a plain record.
  matrix_.plain = false;
}

void GLGraphics::scale(float x, float y) {
  glScalef(x, y, 1.0f);
  matrix_.plain = false;
}

// First step of an outline: nine copies, shifted by up to t in each direction, are drawn into the
// stencil buffer alone to count how many cover each pixel. The stencil test is left on to confine
// the caller's next draw to the rim, and the caller then switches it off.
void GLGraphics::markOutline(int x, int y, Texture* texture, int t, float alphaRef, int width, int height,
                             const UVRect& uv) {
  glClearStencil(255);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  // Pixels failing the alpha test never reach the stencil, so the picture's shape is counted
  // rather than its rectangle; set2DMode turns that test on.
  glAlphaFunc(GL_GREATER, alphaRef);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xFFFFFFFFu);
  // With an eight-bit stencil the first hit wraps 255 to 0, so n hits leave n - 1.
  glStencilOp(GL_INCR_WRAP, GL_INCR_WRAP, GL_INCR_WRAP);
  const int offsets[9][2] = {{-t, 0}, {t, 0}, {0, -t}, {0, t}, {-t, -t}, {t, t}, {t, -t}, {-t, t}, {0, 0}};
  const unsigned w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
  for (const auto& offset : offsets) {
    drawTextureScaled(x + offset[0], y + offset[1], w, h, texture, uv, Color::white);
  }
  glAlphaFunc(GL_ALWAYS, 0.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Passes where 7 exceeds the stored value: one to seven hits leave 0 to 6 and are filled, eight
  // or nine leave 7 or 8 and count as inside, and untouched pixels still hold 255.
  glStencilFunc(GL_GREATER, 7, 0xFFFFFFFFu);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLGraphics::drawTextureOutlineUV(int x, int y, Texture* texture, const Color& color, int thickness,
                                      float alphaRef, int width, int height, const UVRect& uv) {
  if (!texture) return;
  markOutline(x, y, texture, thickness, alphaRef, width, height, uv);
  // The rectangle grows by the thickness on each side to reach the shifted copies: width 100 and
  // thickness 2 give 104.
  fillRect(x - thickness, y - thickness, width + 2 * thickness, height + 2 * thickness, color);
  glDisable(GL_STENCIL_TEST);
}

void GLGraphics::drawTextureOutlineTexturedUV(int x, int y, Texture* picture, Texture* fill, int thickness,
                                              float alphaRef, int width, int height, const UVRect& uv) {
  if (!picture || !fill) return;
  markOutline(x, y, picture, thickness, alphaRef, width, height, uv);
  drawTexture(x - thickness, y - thickness, fill, Color::white);
  glDisable(GL_STENCIL_TEST);
}

void GLGraphics::drawTriangle(const PointF& p1, const PointF& p2, const PointF& p3, const Color& color) {
  const float z = static_cast<float>(getDepth());
  glDisable(GL_TEXTURE_2D);
  setColor(color);
  glBegin(GL_TRIANGLES);
  glVertex3f(p1.x, p1.y, z);
  glVertex3f(p2.x, p2.y, z);
  glVertex3f(p3.x, p3.y, z);
  glEnd();
}

// p1 to p4 take the region's corners in the order top left, top right, bottom right, bottom left.
// They may form any shape, so the filter is linear.
void GLGraphics::drawTextureQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3,
                                 const PointF& p4, const UVRect& uv, const Color& color) {
  if (!texture) return;
  const float z = static_cast<float>(getDepth());
  TexCoords t = beginTextured(texture, uv, color);
  setNearest(texture, false);
  glBegin(GL_QUADS);
  glTexCoord2f(t.left, t.top);
  glVertex3f(p1.x, p1.y, z);
  glTexCoord2f(t.right, t.top);
  glVertex3f(p2.x, p2.y, z);
  glTexCoord2f(t.right, t.bottom);
  glVertex3f(p3.x, p3.y, z);
  glTexCoord2f(t.left, t.bottom);
  glVertex3f(p4.x, p4.y, z);
  glEnd();
}
