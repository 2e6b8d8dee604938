/*
 * Builds a label from an XML element and draws it. initFromXml finds the font, looks up the text
 * by its key and wraps it, and the widget keeps only the result. Text given later to setText is
 * therefore drawn as it is, neither translated nor wrapped.
 */
#include "Widgets/TextLabel.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "TinyXmlReaders.h"

TextLabel::TextLabel(const std::string& text, Font* font, int alignment, Color label, Color background, Color shadow)
    : font_(font),
      text_(text),
      labelColor_(label),
      backgroundColor_(background),
      shadowColor_(shadow),
      alignment_(alignment) {}

TextLabel* TextLabel::initFromXml(const TiXmlElement* element, ResourceManager* resources) {
  if (!element || !resources) {
    KGE_ASSERT(false && "xmlElement or resourceManager are NULL.");
    return nullptr;
  }
  std::string fontName, key, alignment;
  element->QueryStringAttribute("font", &fontName);
  Font* font = resources->getFont(fontName);
  if (!font) {
    KGE_ASSERT(false && "Font not found in resource manager.");
    return nullptr;
  }
  Rect rect;
  element->QueryValueAttribute("labelRect", &rect);
  element->QueryStringAttribute("label", &key);
  element->QueryStringAttribute("alignment", &alignment);

  // These values stand when the Color child or one of its attributes is missing: opaque white
  // text, with a background and shadow that render skips.
  Color label(255, 255, 255, 255), background(0, 0, 0, 0), shadow(0, 0, 0, 0);
  if (const TiXmlElement* colors = element->FirstChildElement("Color")) {
    colors->QueryValueAttribute("label", &label);
    colors->QueryValueAttribute("background", &background);
    colors->QueryValueAttribute("shadow", &shadow);
  }

  std::string text;
  // Without a key or a running application the label is still made, with an empty text.
  if (!key.empty() && g_app) text = g_app->getGameMessages()->getLabel(key);
  // A width of 0 means no wrapping limit, so the text keeps its own line breaks only.
  if (rect.width != 0) {
    std::string wrapped;
    font->wrapTextKeepingBreaks(text, wrapped, rect.width);
    text = wrapped;
  }
  TextLabel* widget = new TextLabel(text, font, parseAlignment(alignment), label, background, shadow);
  widget->setRect(rect.x, rect.y, rect.width, rect.height);
  return widget;
}

void TextLabel::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!font_) return;
  const int w = bounds_.width;
  const int h = bounds_.height;
  const int textWidth = font_->getTextWidth(text_);
  int x = 0, y = 0;
  // For a 100 by 40 widget, a text 60 wide and a line height of 20, alignment 1 gives (20, 0) and
  // alignment 2 gives (20, 10).
  if (alignment_ == 1) {
    x = (w - textWidth) / 2;
  } else if (alignment_ == 2) {
    x = static_cast<int>((w - textWidth) * 0.5);
    y = static_cast<int>((h - font_->getLineHeight()) * 0.5);
  }
  // Fully transparent parts leave every pixel as it was (text always blends): skip them,
  // each glyph is a quad of its own.
  if (backgroundColor_.a != 0) graphics->fillRect(x, y, w, h, backgroundColor_);
  // Drawn before the label so that the label covers it where they overlap.
  if (shadowColor_.a != 0) font_->drawText(graphics, x, y + 2, text_, shadowColor_);
  font_->drawText(graphics, x, y, text_, labelColor_);
}
