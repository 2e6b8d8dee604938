#ifndef KRV_SCREENS_SEQUENCE_INFO_H
#define KRV_SCREENS_SEQUENCE_INFO_H

#include <string>

#include "Color.h"
#include "Rect.h"

class Font;
class TiXmlElement;

// One subtitle track of a cut-scene sequence.
class SubtitleInfo {
 public:
  virtual ~SubtitleInfo() = default;

  std::string fileName;
  Rect displayArea;
  Font* font = nullptr;  // not owned
  Color textColor{255, 255, 255, 255};
  int layer = -1;
};

// One step of a cut-scene: a video or a key-frame animation, with its subtitles.
class SequenceInfo {
 public:
  static constexpr int kVideo = 456;
  static constexpr int kAnimation = 457;

  SequenceInfo(int x, int y, int kind, int layer, const std::string& fileName, const std::string& shaderFileName);
  virtual ~SequenceInfo();
  SequenceInfo(const SequenceInfo&) = delete;
  SequenceInfo& operator=(const SequenceInfo&) = delete;

  // Fills info from a "Subtitle" element; without a file name only the report is made.
  static void readSubtitle(SubtitleInfo& info, const TiXmlElement* subtitle);

  std::string getFileName() const { return fileName; }
  std::string getShaderFileName() const { return shaderFileName; }

  int x;
  int y;
  int kind;
  int layer = 0;
  std::string fileName;
  std::string shaderFileName;
  SubtitleInfo* subtitle = nullptr;  // owned, or none
};

#endif
