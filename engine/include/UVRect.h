#ifndef KGE_UVRECT_H
#define KGE_UVRECT_H

// A region of a texture's picture, in picture pixels; the drawing code turns it into
// texture coordinates with the texture's allocated size.
struct UVRect {
  bool flag = false;
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  UVRect() = default;
  // Note the argument order: left, top, right, bottom.
  UVRect(float left_, float top_, float right_, float bottom_)
      : flag(false), left(left_), right(right_), top(top_), bottom(bottom_) {}
  UVRect(const UVRect& other) = default;
  UVRect& operator=(const UVRect& other) = default;
};

#endif
