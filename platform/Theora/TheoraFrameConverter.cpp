#include "Theora/TheoraFrameConverter.h"

#include "Theora/TheoraVideoClip.h"

namespace {

inline unsigned char clampByte(int value) {
  return static_cast<unsigned char>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

}  // namespace

void theoraYCbCrToRgb(int y, int cb, int cr, unsigned char* rgb) {
  // Fixed point (8 fractional bits) of 1.164, 1.596, 0.392, 0.813 and 2.017.
  const int c = 298 * (y - 16) + 128;
  const int d = cb - 128;
  const int e = cr - 128;
  rgb[0] = clampByte((c + 409 * e) >> 8);
  rgb[1] = clampByte((c - 100 * d - 208 * e) >> 8);
  rgb[2] = clampByte((c + 516 * d) >> 8);
}

void theoraConvertPicture(const TheoraPicture& picture, int outputMode, unsigned char* out,
                          int rowStride) {
  const bool rgb = outputMode != THEORA_OUTPUT_YCBCR;
  for (int row = 0; row < picture.height; ++row) {
    const int sourceRow = picture.y + row;
    const unsigned char* lumaRow = picture.planes[0].data + sourceRow * picture.planes[0].stride;
    const int chromaRow = sourceRow >> picture.chromaShiftY;
    const unsigned char* cbRow = picture.planes[1].data + chromaRow * picture.planes[1].stride;
    const unsigned char* crRow = picture.planes[2].data + chromaRow * picture.planes[2].stride;
    unsigned char* target = out + row * rowStride;
    for (int column = 0; column < picture.width; ++column) {
      const int sourceColumn = picture.x + column;
      const int chromaColumn = sourceColumn >> picture.chromaShiftX;
      const int y = lumaRow[sourceColumn];
      const int cb = cbRow[chromaColumn];
      const int cr = crRow[chromaColumn];
      if (rgb) {
        theoraYCbCrToRgb(y, cb, cr, target);
      } else {
        target[0] = static_cast<unsigned char>(y);
        target[1] = static_cast<unsigned char>(cb);
        target[2] = static_cast<unsigned char>(cr);
      }
      target += 3;
    }
  }
}
