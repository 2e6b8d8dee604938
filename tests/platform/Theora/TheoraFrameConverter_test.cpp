// The conversion must give exactly the bytes of the plain per-pixel form: every pixel
// computed on its own from its three samples.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Theora/TheoraFrameConverter.h"
#include "Theora/TheoraVideoClip.h"

namespace {

// Sums can leave the byte range on both sides, so -1 becomes 0 and 481 becomes 255.
unsigned char clampReference(int value) { return static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value); }

// In Y'CbCr mode the three samples are copied as they are; otherwise they are taken as
// limited-range values and converted to RGB with integer arithmetic.
void referencePixel(int y, int cb, int cr, int outputMode, unsigned char* out) {
  if (outputMode == THEORA_OUTPUT_YCBCR) {
    out[0] = static_cast<unsigned char>(y);
    out[1] = static_cast<unsigned char>(cb);
    out[2] = static_cast<unsigned char>(cr);
    return;
  }
  // The factors are scaled by 256, and the 128 makes the later shift by 8 round to nearest. For
  // (81, 90, 240), c = 298 * 65 + 128 = 19498, d = -38 and e = 112: red is 65306 >> 8 = 255, green
  // is 2 >> 8 = 0, and blue is -110 >> 8 = -1, clamped to 0.
  const int c = 298 * (y - 16) + 128, d = cb - 128, e = cr - 128;
  out[0] = clampReference((c + 409 * e) >> 8);
  out[1] = clampReference((c - 100 * d - 208 * e) >> 8);
  out[2] = clampReference((c + 516 * d) >> 8);
}

// Walks the visible picture, not the coded frame around it. Output rows start rowStride bytes
// apart, and the bytes between the end of one row and the start of the next are left alone.
void referenceConvert(const TheoraPicture& p, int outputMode, unsigned char* out, int rowStride) {
  for (int row = 0; row < p.height; ++row) {
    const int sy = p.y + row;
    for (int column = 0; column < p.width; ++column) {
      // Chroma is looked up by the position in the coded frame, not by the output column. With p.x
      // = 1 and a horizontal shift of 1, columns 0, 1 and 2 are frame columns 1, 2 and 3 and use
      // chroma samples 0, 1 and 1, so the first pixel has its chroma sample to itself.
      const int sx = p.x + column;
      referencePixel(p.planes[0].data[sy * p.planes[0].stride + sx],
                     p.planes[1].data[(sy >> p.chromaShiftY) * p.planes[1].stride + (sx >> p.chromaShiftX)],
                     p.planes[2].data[(sy >> p.chromaShiftY) * p.planes[2].stride + (sx >> p.chromaShiftX)],
                     outputMode, out + row * rowStride + column * 3);
    }
  }
}

// Planes of a coded frame, filled with noise that reaches both ends of the byte range.
struct CodedFrame {
  // The vectors own the samples and picture only points into them, so they must not be resized
  // after construction, and a copied frame would still point at the planes of the original.
  std::vector<unsigned char> planes[3];
  TheoraPicture picture;

  // The same seed gives the same noise, so a failing case can be repeated. The visible rectangle
  // is not set here; the caller fills in x, y, width and height.
  CodedFrame(int codedWidth, int codedHeight, int shiftX, int shiftY, int padding, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 3; ++i) {
      // Chroma sizes are rounded up so that the last odd column or row still has a sample: a width
      // of 33 with shift 1 gives 34 >> 1 = 17. The form works for shifts of 0 and 1.
      const int w = i == 0 ? codedWidth : (codedWidth + shiftX) >> shiftX;
      const int h = i == 0 ? codedHeight : (codedHeight + shiftY) >> shiftY;
      const int stride = w + padding;
      planes[i].resize(static_cast<size_t>(stride) * h);
      // The padding gets noise too, so a converter that steps by the width instead of the stride
      // picks up wrong samples.
      for (unsigned char& sample : planes[i]) sample = static_cast<unsigned char>(byte(random));
      picture.planes[i].data = planes[i].data();
      picture.planes[i].stride = stride;
    }
    picture.chromaShiftX = shiftX;
    picture.chromaShiftY = shiftY;
  }
};

TEST(TheoraFrameConverter, everyLayoutGivesTheBytesOfThePerPixelForm) {
  struct Case {
    const char* what;
    int codedWidth, codedHeight, shiftX, shiftY;
    int x, y, width, height;
    int planePadding, rowPadding;  // bytes after each plane row and each output row
  };
  const Case cases[] = {
      {"4:2:0", 64, 48, 1, 1, 0, 0, 64, 48, 0, 0},
      {"4:2:0, odd offset and width", 66, 50, 1, 1, 1, 1, 63, 47, 5, 7},
      {"4:2:0, even offset, odd width", 66, 50, 1, 1, 2, 2, 61, 45, 3, 0},
      {"4:2:2", 40, 30, 1, 0, 3, 0, 36, 30, 9, 2},
      {"4:4:4", 33, 21, 0, 0, 1, 2, 31, 18, 0, 4},
      {"one pixel wide", 16, 16, 1, 1, 5, 3, 1, 7, 0, 0},
      {"two pixels from an odd column", 16, 16, 1, 1, 7, 0, 2, 3, 1, 1},
  };
  // The seed grows with each layout and mode, so every combination gets its own noise while the
  // whole run stays repeatable.
  unsigned seed = 1;
  for (const Case& c : cases) {
    for (const int mode : {THEORA_OUTPUT_RGB, THEORA_OUTPUT_YCBCR}) {
      SCOPED_TRACE(std::string(c.what) + (mode == THEORA_OUTPUT_RGB ? " RGB" : " Y'CbCr"));
      CodedFrame frame(c.codedWidth, c.codedHeight, c.shiftX, c.shiftY, c.planePadding, seed++);
      frame.picture.x = c.x;
      frame.picture.y = c.y;
      frame.picture.width = c.width;
      frame.picture.height = c.height;
      // The stride is in bytes: a width of 63 with 7 bytes of padding gives 63 * 3 + 7 = 196.
      const int rowStride = c.width * 3 + c.rowPadding;
      // Row padding keeps its sentinel: only picture bytes are written.
      std::vector<unsigned char> expected(static_cast<size_t>(rowStride) * c.height, 0xA5);
      // Both buffers start out equal, so comparing them whole checks the row padding along with
      // the pixels.
      std::vector<unsigned char> got(expected);
      referenceConvert(frame.picture, mode, expected.data(), rowStride);
      theoraConvertPicture(frame.picture, mode, got.data(), rowStride);
      EXPECT_EQ(expected, got);
    }
  }
}

// Any rounding or clamping difference in the RGB conversion shows up here, because no combination
// of input bytes is left out. The price is an output buffer of 65536 * 256 * 3 bytes, about 50
// million.
TEST(TheoraFrameConverter, everySampleTripleConvertsAsThePerPixelForm) {
  // All 2^24 (Y', Cb, Cr) triples as one 4:4:4 picture: a row per Y', a column per (Cb, Cr).
  const int width = 65536, height = 256;
  std::vector<unsigned char> cb(width), cr(width);
  // The column number holds Cb in its high byte and Cr in its low byte: column 23280 is 90 * 256 +
  // 240, so Cb is 90 and Cr is 240.
  for (int i = 0; i < width; ++i) {
    cb[i] = static_cast<unsigned char>(i >> 8);
    cr[i] = static_cast<unsigned char>(i & 255);
  }
  std::vector<unsigned char> lumaPlane(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) std::memset(&lumaPlane[static_cast<size_t>(row) * width], row, width);
  // One chroma row serves every row (stride 0).
  TheoraPicture picture;
  picture.planes[0] = TheoraPlane{lumaPlane.data(), width};
  picture.planes[1] = TheoraPlane{cb.data(), 0};
  picture.planes[2] = TheoraPlane{cr.data(), 0};
  picture.chromaShiftX = 0;
  picture.chromaShiftY = 0;
  picture.x = 0;
  picture.y = 0;
  picture.width = width;
  picture.height = height;
  std::vector<unsigned char> got(static_cast<size_t>(width) * height * 3);
  theoraConvertPicture(picture, THEORA_OUTPUT_RGB, got.data(), width * 3);
  int mismatches = 0;
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < width; ++i) {
      unsigned char want[3];
      referencePixel(y, cb[i], cr[i], THEORA_OUTPUT_RGB, want);
      const unsigned char* pixel = &got[(static_cast<size_t>(y) * width + i) * 3];
      // The counter is raised only when the bytes differ, because the comparison comes first. All
      // mismatches are counted but only the first five are printed, which keeps a broken converter
      // from flooding the log.
      if (std::memcmp(want, pixel, 3) != 0 && mismatches++ < 5) {
        ADD_FAILURE() << "Y' " << y << " Cb " << (i >> 8) << " Cr " << (i & 255);
      }
    }
  }
  EXPECT_EQ(0, mismatches);
}

}  // namespace
