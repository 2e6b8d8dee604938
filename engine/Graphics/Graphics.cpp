/*
 * Reduces the convenience drawing calls to a few primitives. The Rect overloads unpack into the
 * coordinate versions, while the picture calls build a UVRect in texture pixels and pass it on.
 * Whole textures and single frames go through drawTextureUV, which derives the size on screen from
 * the UV extents and calls drawTextureScaled. The outline calls take the size from the texture and
 * go straight to their UV variants.
 */
#include "Graphics.h"

#include <cmath>

#include "Texture.h"

void Graphics::fillRect(const Rect& rect, const Color& color) {
  fillRect(rect.x, rect.y, rect.width, rect.height, color);
}

void Graphics::drawRect(const Rect& rect, const Color& color) {
  drawRect(rect.x, rect.y, rect.width, rect.height, color);
}

void Graphics::drawTexture(int x, int y, Texture* texture, const Color& color) {
  if (!texture) return;
  UVRect uv(0.0f, 0.0f, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight()));
  drawTextureUV(x, y, texture, uv, color);
}

void Graphics::drawTextureUV(int x, int y, Texture* texture, const UVRect& uv, const Color& color) {
  // The absolute distance keeps the size positive when the edges are swapped, while the swapped
  // edges themselves still reach drawTextureScaled. The cast drops fractions.
  unsigned width = static_cast<unsigned>(std::fabs(uv.right - uv.left));
  unsigned height = static_cast<unsigned>(std::fabs(uv.bottom - uv.top));
  drawTextureScaled(x, y, width, height, texture, uv, color);
}

void Graphics::drawFrameOfRow(int x, int y, int count, int index, Texture* texture, const Color& color) {
  if (!texture || count <= 0) return;
  int w = texture->getWidth();
  int h = texture->getHeight();
  // Multiplying before the integer division spreads the remainder over the frames: a width of 100
  // with 3 frames gives left edges 0, 33 and 66. The right edge is one less than the next frame's
  // left edge, so index 1 runs from 33 to 65.
  UVRect uv(static_cast<float>(w * index / count), 0.0f, static_cast<float>(w * (index + 1) / count - 1),
            static_cast<float>(h - 1));
  drawTextureUV(x, y, texture, uv, color);
}

void Graphics::drawFrameOfColumn(int x, int y, int count, int index, Texture* texture, const Color& color) {
  if (!texture || count <= 0) return;
  int w = texture->getWidth();
  int h = texture->getHeight();
  UVRect uv(0.0f, static_cast<float>(h * index / count), static_cast<float>(w - 1),
            static_cast<float>(h * (index + 1) / count - 1));
  drawTextureUV(x, y, texture, uv, color);
}

void Graphics::drawFrameOfGrid(int x, int y, int columns, int rows, int index, Texture* texture,
                               const Color& color, bool rowByRow) {
  // Both counts are divisors below, so zero has to be turned away here.
  if (!texture || columns <= 0 || rows <= 0) return;
  // With 4 columns and 3 rows, index 5 is column 1, row 1 when counted along the rows (5 % 4, 5 /
  // 4), but column 1, row 2 when counted down the columns (5 / 3, 5 % 3).
  int col = rowByRow ? index % columns : index / rows;
  int row = rowByRow ? index / columns : index % rows;
  int w = texture->getWidth();
  int h = texture->getHeight();
  UVRect uv(static_cast<float>(w * col / columns), static_cast<float>(h * row / rows),
            static_cast<float>(w * (col + 1) / columns - 1), static_cast<float>(h * (row + 1) / rows - 1));
  drawTextureUV(x, y, texture, uv, color);
}

void Graphics::drawTextureOutline(int x, int y, Texture* texture, const Color& color, int thickness,
                                  float alphaRef) {
  if (!texture) return;
  UVRect uv(0.0f, 0.0f, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight()));
  drawTextureOutlineUV(x, y, texture, color, thickness, alphaRef, texture->getWidth(), texture->getHeight(), uv);
}

void Graphics::drawTextureOutlineTextured(int x, int y, Texture* picture, Texture* fill, int thickness,
                                          float alphaRef) {
  if (!picture || !fill) return;
  UVRect uv(0.0f, 0.0f, static_cast<float>(picture->getWidth()), static_cast<float>(picture->getHeight()));
  drawTextureOutlineTexturedUV(x, y, picture, fill, thickness, alphaRef, picture->getWidth(),
                               picture->getHeight(), uv);
}
