#ifndef KGE_TESTS_FIXED_WIDTH_FONT_H
#define KGE_TESTS_FIXED_WIDTH_FONT_H

#include <string>
#include <vector>

#include "Color.h"
#include "Font.h"

// A font without pictures for layout tests: every byte except line breaks is `advance`
// pixels wide unless given a width of its own, and every text drawn is recorded instead.
// With a journal it also writes its deletion and the release and reload of its GL
// resources there ("delete <name>", "release <name>", "reload <name>").
class FixedWidthFont : public Font {
 public:
  struct Drawn {
    int x;
    int y;
    std::string text;
    Color color;
    bool useAlpha;  // as passed to renderText; false for drawText
  };

  explicit FixedWidthFont(int advance = 10, int lineHeight = 20);
  ~FixedWidthFont() override;

  void setCharacterWidth(unsigned char character, int width);
  // The journal is the test's; it must outlive the font.
  void keepJournal(std::vector<std::string>* journal, const std::string& name);

  void loadDeferred() override {}
  int getTextWidth(const std::string& text) const override;
  void renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                  bool useAlpha) override;
  void drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) override;
  void reloadGLResources() override;
  void releaseGLResources() override;

  std::vector<Drawn> drawn;

 private:
  void note(const char* what);

  int widths_[256];
  std::vector<std::string>* journal_ = nullptr;  // not owned
  std::string name_;
};

#endif
