#ifndef KGE_RECT_H
#define KGE_RECT_H

#include <cstdint>

// Sums of numbers from data files (positions, time stamps) may lie anywhere in the int32
// range: they are taken in 64 bits and held within it.
inline int32_t clampToInt32(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}
inline int32_t addClamped(int32_t a, int32_t b) { return clampToInt32(static_cast<int64_t>(a) + b); }

// Widgets keep their bounds and their layer (z) in one Rect.
struct Rect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t width = 0;
  int32_t height = 0;

  Rect() = default;
  Rect(int32_t x_, int32_t y_, int32_t width_, int32_t height_)
      : x(x_), y(y_), z(0), width(width_), height(height_) {}

  // The right and bottom edges are outside. Summed in 64 bits so a rectangle reaching past
  // the int range still answers correctly.
  bool contains(int32_t px, int32_t py) const {
    return x <= px && static_cast<int64_t>(px) < static_cast<int64_t>(x) + width && y <= py &&
           static_cast<int64_t>(py) < static_cast<int64_t>(y) + height;
  }
};

#endif
