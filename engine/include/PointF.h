/*
 * A float pair, zero by default.
 */
#ifndef KGE_POINTF_H
#define KGE_POINTF_H

#include "Point.h"

struct PointF {
  float x = 0.0f;
  float y = 0.0f;

  PointF() = default;
  PointF(float x_, float y_) : x(x_), y(y_) {}
  /* Magnitudes above 2^24 may round: 16777217 becomes 16777216. */
  explicit PointF(const Point& p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}
};

#endif
