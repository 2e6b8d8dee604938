// Video playback kit: Y'CbCr planes to packed pixels (see TheoraTimer.h).
#ifndef KGE_PLATFORM_THEORA_FRAME_CONVERTER_H
#define KGE_PLATFORM_THEORA_FRAME_CONVERTER_H

#include <cstdint>

// One plane of a decoded picture, top row first.
struct TheoraPlane {
  const unsigned char* data;
  int stride;  // bytes from one row to the next
};

struct TheoraPicture {
  TheoraPlane planes[3];  // Y', Cb, Cr
  int chromaShiftX;       // 1 when the chroma planes have half the width
  int chromaShiftY;       // 1 when they have half the height
  int x, y;               // picture offset inside the coded frame
  int width, height;
};

// BT.601 limited range to RGB, clamped to 0..255.
void theoraYCbCrToRgb(int y, int cb, int cr, unsigned char* rgb);

// Writes picture.height rows of picture.width pixels, 3 bytes each, rowStride bytes apart.
// outputMode 1: R, G, B; 11: Y', Cb, Cr.
void theoraConvertPicture(const TheoraPicture& picture, int outputMode, unsigned char* out,
                          int rowStride);

#endif
