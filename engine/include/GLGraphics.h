#ifndef KGE_GL_GRAPHICS_H
#define KGE_GL_GRAPHICS_H

#include <vector>

#include "Graphics.h"

// Graphics over OpenGL 1.x in immediate mode. The state one operation leaves behind is
// seen by the next (fills leave texturing off, textured draws leave it on).
class GLGraphics : public Graphics {
 public:
  GLGraphics() = default;

  // The full set-up of a new window; after every video-mode change.
  void initWindow(int width, int height, int depthRange);

  void loadIdentity() override;
  void clear() override;
  void set2DMode(int width, int height, int depthRange) override;
  void set3DMode(int width, int height, int depthRange) override;
  void swapBuffers() override;
  using Graphics::fillRect;
  void fillRect(int x, int y, int width, int height, const Color& color) override;
  using Graphics::drawRect;
  void drawRect(int x, int y, int width, int height, const Color& color) override;
  void drawTextureScaled(int x, int y, unsigned width, unsigned height, Texture* texture, const UVRect& uv,
                         const Color& color) override;
  void enableBlending(bool enable) override;
  void pushMatrix() override;
  void popMatrix() override;
  void drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) override;
  void setClipRect(int x, int y, int width, int height) override;
  void enableClipping(bool enable) override;
  void translate(float x, float y) override;
  void rotate(float angle, float x, float y, float z) override;
  void scale(float x, float y) override;
  void drawTextureOutlineUV(int x, int y, Texture* texture, const Color& color, int thickness, float alphaRef,
                            int width, int height, const UVRect& uv) override;
  void drawTextureOutlineTexturedUV(int x, int y, Texture* picture, Texture* fill, int thickness, float alphaRef,
                                    int width, int height, const UVRect& uv) override;
  void drawTriangle(const PointF& p1, const PointF& p2, const PointF& p3, const Color& color) override;
  void drawTextureQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4,
                       const UVRect& uv, const Color& color) override;

  float getWindowWidth() const { return windowWidth_; }
  float getWindowHeight() const { return windowHeight_; }

 private:
  // What the model-view holds, for this matrix and each pushed one.
  struct MatrixKind {
    bool plain;  // nothing but a translation
    float x, y;  // that translation
  };

  // A draw whose every pixel centre lands on a texel centre: the picture 1:1 at a whole
  // pixel position. Linear filtering then returns the texel itself, as nearest does at a
  // fraction of the software rasteriser's cost.
  bool isPixelExact(unsigned width, unsigned height, const UVRect& uv) const;
  // Switches the bound texture's filtering only when it changes.
  static void setNearest(Texture* texture, bool nearest);
  // Stencil passes shared by both outline kinds (everything but the final fill).
  void markOutline(int x, int y, Texture* texture, int thickness, float alphaRef, int width, int height,
                   const UVRect& uv);

  float windowWidth_ = 0.0f;
  float windowHeight_ = 0.0f;
  // While the model-view holds nothing but a translation a scaled draw puts its rectangle
  // straight into the vertices. Code that changes the matrix with GL itself must restore
  // it before drawing through here.
  MatrixKind matrix_ = {true, 0.0f, 0.0f};
  std::vector<MatrixKind> pushedKinds_;
};

#endif
