/*
 * Turns each drawing call into a line of text and, for filled rectangles and scaled textures, also
 * into a record with screen positions. Those positions come from a running offset that translate()
 * moves, loadIdentity() zeroes and pushMatrix() and popMatrix() save and restore. Rotation,
 * scaling and clipping are written down but never applied, so a fill outside the clip rectangle is
 * still recorded. The remaining shapes appear only in `calls`.
 */
#include "RecordingGraphics.h"

#include <sstream>

namespace {

// Builds one call line: the name, then a blank before each argument. Colours, rectangles and
// points use commas inside, so each stays a single field. Tests compare these strings exactly, so
// a change of format breaks their expectations.
class Line {
 public:
  explicit Line(const char* name) { out_ << name; }
  Line& operator<<(int v) { out_ << ' ' << v; return *this; }
  Line& operator<<(unsigned v) { out_ << ' ' << v; return *this; }
  // Default stream formatting drops trailing zeros: 10.0f prints as "10", 0.5f as "0.5".
  Line& operator<<(float v) { out_ << ' ' << v; return *this; }
  // Without this overload a bool would be promoted to int and print as 1 or 0.
  Line& operator<<(bool v) { out_ << ' ' << (v ? "true" : "false"); return *this; }
  Line& operator<<(const Color& c) {
    // The casts make a byte-sized channel print as a number instead of a character.
    out_ << ' ' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a);
    return *this;
  }
  Line& operator<<(const UVRect& uv) {
    out_ << ' ' << uv.left << ',' << uv.top << ',' << uv.right << ',' << uv.bottom;
    return *this;
  }
  Line& operator<<(const PointF& p) { out_ << ' ' << p.x << ',' << p.y; return *this; }
  // Without this overload a pointer would convert to bool and print "true" or "false".
  Line& operator<<(Texture* t) { out_ << ' ' << (t ? "tex" : "null"); return *this; }
  std::string str() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

}  // namespace

std::vector<RecordingGraphics::Draw> RecordingGraphics::drawsOf(const Texture* texture) const {
  std::vector<Draw> result;
  for (const Draw& draw : draws) {
    if (draw.texture == texture) result.push_back(draw);
  }
  return result;
}

// Empties the records only. The offset and the stack stay, so a reset between pushMatrix() and
// popMatrix() keeps later screen positions right.
void RecordingGraphics::reset() {
  calls.clear();
  fills.clear();
  draws.clear();
}

std::vector<std::string> RecordingGraphics::callsNamed(const std::string& name) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // The blank after the name rules out longer names: "drawTexture" does not find
    // "drawTextureScaled 0 0 ...". The equality test catches calls without arguments, such as
    // "pushMatrix".
    if (call == name || call.compare(0, name.size() + 1, name + " ") == 0) found.push_back(call);
  }
  return found;
}

void RecordingGraphics::loadIdentity() {
  calls.push_back("loadIdentity");
  // The stack is left alone, so a later popMatrix() still returns to the offset saved before.
  offsetX_ = offsetY_ = 0.0f;
}
void RecordingGraphics::clear() { calls.push_back("clear"); }
void RecordingGraphics::set2DMode(int w, int h, int d) { calls.push_back((Line("set2DMode") << w << h << d).str()); }
void RecordingGraphics::set3DMode(int w, int h, int d) { calls.push_back((Line("set3DMode") << w << h << d).str()); }
void RecordingGraphics::swapBuffers() { calls.push_back("swapBuffers"); }
void RecordingGraphics::fillRect(int x, int y, int w, int h, const Color& c) {
  calls.push_back((Line("fillRect") << x << y << w << h << c).str());
  // The offset is cut to whole pixels only here: x = 5 under an offset of 10.6 gives screenX 15.
  // The sum itself keeps its fractions, so two translations of 0.5 move a fill by 1.
  fills.push_back({x, y, w, h, x + static_cast<int>(offsetX_), y + static_cast<int>(offsetY_), c});
}
void RecordingGraphics::drawRect(int x, int y, int w, int h, const Color& c) {
  calls.push_back((Line("drawRect") << x << y << w << h << c).str());
}
void RecordingGraphics::drawTextureScaled(int x, int y, unsigned w, unsigned h, Texture* t, const UVRect& uv,
                                          const Color& c) {
  calls.push_back((Line("drawTextureScaled") << x << y << w << h << t << uv << c).str());
  draws.push_back({t, x, y, x + static_cast<int>(offsetX_), y + static_cast<int>(offsetY_), w, h, uv, c, getDepth()});
}
void RecordingGraphics::enableBlending(bool e) { calls.push_back((Line("enableBlending") << e).str()); }
void RecordingGraphics::pushMatrix() {
  calls.push_back("pushMatrix");
  stack_.emplace_back(offsetX_, offsetY_);
}
void RecordingGraphics::popMatrix() {
  calls.push_back("popMatrix");
  // An unmatched pop is still written to `calls` but leaves the offset as it is.
  if (stack_.empty()) return;
  offsetX_ = stack_.back().first;
  offsetY_ = stack_.back().second;
  stack_.pop_back();
}
void RecordingGraphics::drawLine(const PointF& a, const PointF& b, float w, bool s, const Color& c) {
  calls.push_back((Line("drawLine") << a << b << w << s << c).str());
}
void RecordingGraphics::setClipRect(int x, int y, int w, int h) {
  calls.push_back((Line("setClipRect") << x << y << w << h).str());
}
void RecordingGraphics::enableClipping(bool e) { calls.push_back((Line("enableClipping") << e).str()); }
void RecordingGraphics::translate(float x, float y) {
  calls.push_back((Line("translate") << x << y).str());
  // Adds the plain distance even after scale(): translating by 10 under scale(2, 2) moves the
  // offset by 10.
  offsetX_ += x;
  offsetY_ += y;
}
void RecordingGraphics::rotate(float a, float x, float y, float z) {
  calls.push_back((Line("rotate") << a << x << y << z).str());
}
void RecordingGraphics::scale(float x, float y) { calls.push_back((Line("scale") << x << y).str()); }
void RecordingGraphics::drawTextureOutlineUV(int x, int y, Texture* t, const Color& c, int th, float ref, int w,
                                             int h, const UVRect& uv) {
  calls.push_back((Line("drawTextureOutlineUV") << x << y << t << c << th << ref << w << h << uv).str());
}
void RecordingGraphics::drawTextureOutlineTexturedUV(int x, int y, Texture* p, Texture* f, int th, float ref, int w,
                                                     int h, const UVRect& uv) {
  calls.push_back((Line("drawTextureOutlineTexturedUV") << x << y << p << f << th << ref << w << h << uv).str());
}
void RecordingGraphics::drawTriangle(const PointF& a, const PointF& b, const PointF& c, const Color& color) {
  calls.push_back((Line("drawTriangle") << a << b << c << color).str());
}
void RecordingGraphics::drawTextureQuad(Texture* t, const PointF& a, const PointF& b, const PointF& c,
                                        const PointF& d, const UVRect& uv, const Color& color) {
  calls.push_back((Line("drawTextureQuad") << t << a << b << c << d << uv << color).str());
}
