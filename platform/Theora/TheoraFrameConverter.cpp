#include "Theora/TheoraFrameConverter.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Theora/TheoraVideoClip.h"

namespace {

inline unsigned char clampByte(int value) {
  return static_cast<unsigned char>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// Fixed point (8 fractional bits) of 1.164, 1.596, 0.392, 0.813 and 2.017. The chroma
// terms are shared by the pixels of one chroma sample.
struct ChromaTerms {
  int red, green, blue;
};

inline ChromaTerms chromaTerms(int cb, int cr) {
  const int d = cb - 128;
  const int e = cr - 128;
  return ChromaTerms{409 * e, -100 * d - 208 * e, 516 * d};
}

inline void toRgb(int y, const ChromaTerms& terms, unsigned char* rgb) {
  const int c = 298 * (y - 16) + 128;
  rgb[0] = clampByte((c + terms.red) >> 8);
  rgb[1] = clampByte((c + terms.green) >> 8);
  rgb[2] = clampByte((c + terms.blue) >> 8);
}

#if defined(__SSE2__)
// The chroma bytes of eight pixels in the low half: four samples each doubled, or eight.
inline __m128i chromaBytes(const unsigned char* samples, bool halfWidth) {
  if (!halfWidth) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples));
  int four;
  std::memcpy(&four, samples, sizeof four);
  const __m128i bytes = _mm_cvtsi32_si128(four);
  return _mm_unpacklo_epi8(bytes, bytes);
}

// Eight 16-bit lanes of the chroma samples of eight pixels.
inline __m128i chromaLanes(const unsigned char* samples, bool halfWidth) {
  return _mm_unpacklo_epi8(chromaBytes(samples, halfWidth), _mm_setzero_si128());
}

// a * (first factor) + b * (second factor) + 128, shifted down by 8, for eight lanes; the
// same integer arithmetic as toRgb.
inline __m128i weighted(__m128i a, __m128i b, __m128i factors, __m128i extra) {
  const __m128i rounding = _mm_set1_epi32(128);
  __m128i low = _mm_madd_epi16(_mm_unpacklo_epi16(a, b), factors);
  __m128i high = _mm_madd_epi16(_mm_unpackhi_epi16(a, b), factors);
  low = _mm_add_epi32(_mm_add_epi32(low, _mm_unpacklo_epi16(extra, _mm_srai_epi16(extra, 15))), rounding);
  high = _mm_add_epi32(_mm_add_epi32(high, _mm_unpackhi_epi16(extra, _mm_srai_epi16(extra, 15))), rounding);
  return _mm_packs_epi32(_mm_srai_epi32(low, 8), _mm_srai_epi32(high, 8));
}

// Eight 3-byte pixels from the low eight bytes of each register. Each pixel becomes the
// word first | second << 8 | third << 16, stored 3 bytes apart: every store's fourth byte
// is overwritten by the next pixel's, and the last one stores only 3.
inline void storeEight(__m128i first, __m128i second, __m128i third, unsigned char* out) {
  const __m128i pairs = _mm_unpacklo_epi8(first, second);
  const __m128i thirds = _mm_unpacklo_epi8(third, _mm_setzero_si128());
  alignas(16) uint32_t words[8];
  _mm_store_si128(reinterpret_cast<__m128i*>(words), _mm_unpacklo_epi16(pairs, thirds));
  _mm_store_si128(reinterpret_cast<__m128i*>(words + 4), _mm_unpackhi_epi16(pairs, thirds));
  for (int i = 0; i < 7; ++i) std::memcpy(out + 3 * i, &words[i], 4);
  std::memcpy(out + 21, &words[7], 3);
}
#endif

struct RgbPixels {
  static void write(int y, int cb, int cr, unsigned char* out) { toRgb(y, chromaTerms(cb, cr), out); }
  static void writePair(const unsigned char* y, int cb, int cr, unsigned char* out) {
    const ChromaTerms terms = chromaTerms(cb, cr);
    toRgb(y[0], terms, out);
    toRgb(y[1], terms, out + 3);
  }
#if defined(__SSE2__)
  static const bool kHasEight = true;
  // Eight pixels from luma[0] on, their chroma from cb[0] and cr[0] on. Saturating packs
  // clamp to 0..255 as clampByte does.
  static void writeEight(const unsigned char* luma, const unsigned char* cb, const unsigned char* cr,
                         bool halfWidth, unsigned char* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i y = _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma)), zero),
                                    _mm_set1_epi16(16));
    const __m128i d = _mm_sub_epi16(chromaLanes(cb, halfWidth), _mm_set1_epi16(128));
    const __m128i e = _mm_sub_epi16(chromaLanes(cr, halfWidth), _mm_set1_epi16(128));
    const __m128i red = weighted(y, e, _mm_set_epi16(409, 298, 409, 298, 409, 298, 409, 298), zero);
    const __m128i greenCr = _mm_mullo_epi16(e, _mm_set1_epi16(-208));
    const __m128i green = weighted(y, d, _mm_set_epi16(-100, 298, -100, 298, -100, 298, -100, 298), greenCr);
    const __m128i blue = weighted(y, d, _mm_set_epi16(516, 298, 516, 298, 516, 298, 516, 298), zero);
    const __m128i redGreenBytes = _mm_packus_epi16(red, green);
    storeEight(redGreenBytes, _mm_srli_si128(redGreenBytes, 8), _mm_packus_epi16(blue, zero), out);
  }
#else
  static const bool kHasEight = false;
  static void writeEight(const unsigned char*, const unsigned char*, const unsigned char*, bool, unsigned char*) {}
#endif
};

struct YCbCrPixels {
  static void write(int y, int cb, int cr, unsigned char* out) {
    out[0] = static_cast<unsigned char>(y);
    out[1] = static_cast<unsigned char>(cb);
    out[2] = static_cast<unsigned char>(cr);
  }
  static void writePair(const unsigned char* y, int cb, int cr, unsigned char* out) {
    write(y[0], cb, cr, out);
    write(y[1], cb, cr, out + 3);
  }
#if defined(__SSE2__)
  static const bool kHasEight = true;
  static void writeEight(const unsigned char* luma, const unsigned char* cb, const unsigned char* cr,
                         bool halfWidth, unsigned char* out) {
    storeEight(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luma)), chromaBytes(cb, halfWidth),
               chromaBytes(cr, halfWidth), out);
  }
#else
  static const bool kHasEight = false;
  static void writeEight(const unsigned char*, const unsigned char*, const unsigned char*, bool, unsigned char*) {}
#endif
};

// One output row: `width` pixels from luma column x on, eight at a time where the pixel
// kind can. With half-width chroma two neighbouring pixels share a sample, so blocks and
// pairs start on an even column; a leading odd column and a trailing single column are
// done on their own.
template <typename Pixels, bool kHalfWidthChroma>
void convertRow(const unsigned char* luma, const unsigned char* cb, const unsigned char* cr, int x, int width,
                unsigned char* out) {
  int column = x;
  const int end = x + width;
  if (!kHalfWidthChroma) {
    if (Pixels::kHasEight) {
      for (; column + 8 <= end; column += 8, out += 24) {
        Pixels::writeEight(luma + column, cb + column, cr + column, false, out);
      }
    }
    for (; column < end; ++column, out += 3) Pixels::write(luma[column], cb[column], cr[column], out);
    return;
  }
  if ((column & 1) && column < end) {
    Pixels::write(luma[column], cb[column >> 1], cr[column >> 1], out);
    ++column;
    out += 3;
  }
  if (Pixels::kHasEight) {
    for (; column + 8 <= end; column += 8, out += 24) {
      Pixels::writeEight(luma + column, cb + (column >> 1), cr + (column >> 1), true, out);
    }
  }
  for (; column + 1 < end; column += 2, out += 6) {
    Pixels::writePair(luma + column, cb[column >> 1], cr[column >> 1], out);
  }
  if (column < end) Pixels::write(luma[column], cb[column >> 1], cr[column >> 1], out);
}

template <typename Pixels, bool kHalfWidthChroma>
void convertRows(const TheoraPicture& picture, unsigned char* out, int rowStride) {
  // Read once: the loops below touch nothing else of the picture.
  const unsigned char* const luma = picture.planes[0].data;
  const unsigned char* const cb = picture.planes[1].data;
  const unsigned char* const cr = picture.planes[2].data;
  const int lumaStride = picture.planes[0].stride;
  const int cbStride = picture.planes[1].stride;
  const int crStride = picture.planes[2].stride;
  const int shiftY = picture.chromaShiftY;
  const int x = picture.x;
  const int width = picture.width;
  for (int row = 0; row < picture.height; ++row) {
    const int sourceRow = picture.y + row;
    const int chromaRow = sourceRow >> shiftY;
    convertRow<Pixels, kHalfWidthChroma>(luma + sourceRow * lumaStride, cb + chromaRow * cbStride,
                                         cr + chromaRow * crStride, x, width, out + row * rowStride);
  }
}

template <typename Pixels>
void convertPicture(const TheoraPicture& picture, unsigned char* out, int rowStride) {
  if (picture.chromaShiftX) {
    convertRows<Pixels, true>(picture, out, rowStride);
  } else {
    convertRows<Pixels, false>(picture, out, rowStride);
  }
}

}  // namespace

void theoraYCbCrToRgb(int y, int cb, int cr, unsigned char* rgb) { RgbPixels::write(y, cb, cr, rgb); }

void theoraConvertPicture(const TheoraPicture& picture, int outputMode, unsigned char* out,
                          int rowStride) {
  if (outputMode == THEORA_OUTPUT_YCBCR) {
    convertPicture<YCbCrPixels>(picture, out, rowStride);
  } else {
    convertPicture<RgbPixels>(picture, out, rowStride);
  }
}
