#include "Screens/SequenceInfo.h"

#include <tinyxml.h>

#include "Assert.h"
#include "GameApp.h"
#include "ResourceManager.h"
#include "StringUtils.h"
#include "System/ResourceHandles.h"

SequenceInfo::SequenceInfo(int x_, int y_, int kind_, int layer_, const std::string& fileName_,
                           const std::string& shaderFileName_)
    : x(x_), y(y_), kind(kind_), layer(layer_), fileName(fileName_), shaderFileName(shaderFileName_) {}

SequenceInfo::~SequenceInfo() { delete subtitle; }

void SequenceInfo::readSubtitle(SubtitleInfo& info, const TiXmlElement* subtitle) {
  const char* fileName = subtitle ? subtitle->Attribute("fileName") : nullptr;
  info.fileName = fileName ? fileName : "";
  if (info.fileName.empty()) {
    KGE_ASSERT(false && "Error reading Subtitle node.");
    return;
  }
  const char* area = subtitle->Attribute("displayArea");
  info.displayArea = StringUtils::parseRect(area ? area : "");
  const char* colour = subtitle->Attribute("textColor");
  if (colour && *colour) info.textColor = StringUtils::parseColor(colour);
  info.font = g_FONT_PH_ARIAL16_O;
  const char* fontName = subtitle->Attribute("fontName");
  if (fontName && *fontName) {
    info.font = g_app && g_app->getResourceManager() ? g_app->getResourceManager()->getFont(fontName) : nullptr;
  }
  // The "high" set has no small outlined font, and a file may name one that is not
  // loaded: the default text font stands in rather than an invisible subtitle.
  if (!info.font) info.font = g_FONT_CENT_SCHOOL;
  subtitle->QueryIntAttribute("layer", &info.layer);
}
