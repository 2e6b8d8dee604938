/*
 * A pair of 32-bit integers, zero by default, equal to another only when both coordinates match.
 */
#ifndef KGE_POINT_H
#define KGE_POINT_H

#include <cstdint>

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  Point() = default;
  Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
  bool operator!=(const Point& other) const { return !(*this == other); }
};

#endif
