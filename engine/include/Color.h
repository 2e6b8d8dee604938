#ifndef KGE_COLOR_H
#define KGE_COLOR_H

#include <cstdint>

// Red, green, blue, alpha bytes in that order: read as one little-endian 32-bit word
// the alpha sits in the top byte, which is what the GL upload code relies on.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  Color() = default;
  Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

  static const Color white;
  static const Color black;
  // The fonts take this to mean "no background colour".
  static const Color transparentWhite;

  bool operator!=(const Color& other) const {
    return r != other.r || g != other.g || b != other.b || a != other.a;
  }
  bool operator==(const Color& other) const { return !(*this != other); }
};

#endif
