#ifndef KGE_TESTS_RECORDING_GRAPHICS_H
#define KGE_TESTS_RECORDING_GRAPHICS_H

#include <string>
#include <utility>
#include <vector>

#include "Color.h"
#include "Graphics.h"
#include "UVRect.h"

// A Graphics that draws nothing and writes down every call, for tests without GL, in two
// forms. `calls`: one line per call, the operation's name, then its arguments separated by
// blanks (colours as r,g,b,a; textures as "tex" or "null"; UVRects as l,t,r,b).
//   RecordingGraphics g;
//   widget.render(&g, nullptr);
//   EXPECT_EQ(g.calls[0], "translate 10 20");
// `fills` and `draws`: the filled rectangles and the texture draws with their positions in
// screen coordinates (the translations of the matrix stack applied) and the depth value at
// the time of drawing.
class RecordingGraphics : public Graphics {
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

  std::vector<std::string> calls;
  std::vector<Fill> fills;
  std::vector<Draw> draws;

  // The lines whose operation name is `name`.
  std::vector<std::string> callsNamed(const std::string& name) const;
  // The draws of one texture, in order.
  std::vector<Draw> drawsOf(const Texture* texture) const;
  void reset();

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

 private:
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  std::vector<std::pair<float, float>> stack_;
};

#endif
