#ifndef KGE_GRAPHICS_H
#define KGE_GRAPHICS_H

#include "Color.h"
#include "PointF.h"
#include "Rect.h"
#include "UVRect.h"

class Texture;

// The one 2D drawing interface. Window pixels, origin top-left, y down. UVRects are in
// picture pixels; the renderer turns them into texture coordinates with the texture's
// allocated size. Textures are borrowed, never owned; only the outline operations accept
// a null texture (and then draw nothing).
class Graphics {
 public:
  Graphics() = default;
  virtual ~Graphics() = default;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  virtual void loadIdentity() = 0;
  virtual void clear() = 0;
  virtual void set2DMode(int width, int height, int depthRange) = 0;
  virtual void set3DMode(int width, int height, int depthRange) = 0;
  virtual void swapBuffers() = 0;
  // The rectangle's z is ignored.
  virtual void fillRect(const Rect& rect, const Color& color);
  virtual void fillRect(int x, int y, int width, int height, const Color& color) = 0;
  virtual void drawRect(const Rect& rect, const Color& color);
  // Four one-pixel smooth lines.
  virtual void drawRect(int x, int y, int width, int height, const Color& color) = 0;
  // The whole picture at its own size.
  virtual void drawTexture(int x, int y, Texture* texture, const Color& color);
  virtual void drawTextureScaled(int x, int y, unsigned width, unsigned height, Texture* texture,
                                 const UVRect& uv, const Color& color) = 0;
  // Part of a picture at its own size.
  virtual void drawTextureUV(int x, int y, Texture* texture, const UVRect& uv, const Color& color);
  // Frame `index` of `count` frames side by side / stacked / in a grid.
  virtual void drawFrameOfRow(int x, int y, int count, int index, Texture* texture, const Color& color);
  virtual void drawFrameOfColumn(int x, int y, int count, int index, Texture* texture, const Color& color);
  virtual void drawFrameOfGrid(int x, int y, int columns, int rows, int index, Texture* texture,
                               const Color& color, bool rowByRow);
  virtual void enableBlending(bool enable) = 0;
  virtual void pushMatrix() = 0;
  virtual void popMatrix() = 0;
  virtual void drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) = 0;
  // Window pixels; the current matrix is not applied.
  virtual void setClipRect(int x, int y, int width, int height) = 0;
  virtual void enableClipping(bool enable) = 0;
  virtual void translate(float x, float y) = 0;
  // Degrees.
  virtual void rotate(float angle, float x, float y, float z) = 0;
  virtual void scale(float x, float y) = 0;
  // A band of the colour around the opaque part of (a part of) a picture; the picture
  // itself is not drawn.
  virtual void drawTextureOutlineUV(int x, int y, Texture* texture, const Color& color, int thickness,
                                    float alphaRef, int width, int height, const UVRect& uv) = 0;
  virtual void drawTextureOutline(int x, int y, Texture* texture, const Color& color, int thickness,
                                  float alphaRef);
  // As above, the band showing a second texture.
  virtual void drawTextureOutlineTexturedUV(int x, int y, Texture* picture, Texture* fill, int thickness,
                                            float alphaRef, int width, int height, const UVRect& uv) = 0;
  virtual void drawTextureOutlineTextured(int x, int y, Texture* picture, Texture* fill, int thickness,
                                          float alphaRef);
  virtual void drawTriangle(const PointF& p1, const PointF& p2, const PointF& p3, const Color& color) = 0;
  virtual void drawTextureQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3,
                               const PointF& p4, const UVRect& uv, const Color& color) = 0;

  // The z of every vertex; the controls raise it while they draw their overlays.
  int getDepth() const { return depth_; }
  void setDepth(int depth) { depth_ = depth; }

 private:
  int depth_ = 0;
};

#endif
