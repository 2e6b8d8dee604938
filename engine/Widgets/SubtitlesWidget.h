#ifndef KGE_WIDGETS_SUBTITLES_WIDGET_H
#define KGE_WIDGETS_SUBTITLES_WIDGET_H

#include <string>
#include <vector>

#include "Actions/ActionListener.h"
#include "Color.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Font;

namespace kge {
class ActionSequence;
}

// Shows the lines of a subtitle file (root "SubTitles", "SubtitleLine" children with
// "timeStampStart", "tempo" and a label key "text") one after another, each from its start
// time for its duration, on the application timer: the subtitles stop while the
// application is paused. Drawn in the overlay pass, centred in the display area.
class SubtitlesWidget : public Widget, public kge::ActionListener {
 public:
  struct Line {
    std::string text;  // translated
    int start = 0;     // ms from the start of the subtitles
    int duration = 0;  // ms
  };

  // Action id of the timing sequence.
  static constexpr int kTimingId = 6777;

  // Reads the file and starts the timing at once.
  SubtitlesWidget(const std::string& fileName, const Rect& displayArea, Color textColor, Font* font,
                  int overlayOrder);
  ~SubtitlesWidget() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void renderOverlay(Graphics* graphics, ScreenBase* owner) override;

  // Even events start line after line, odd ones end the line shown.
  void actionEvent(int actionId, int eventId) override;
  // After the last line the widget stays, empty, until its owner removes it.
  void actionFinished(int actionId) override { (void)actionId; }

  bool isShowing() const { return showing_; }
  int getCurrentLine() const { return currentLine_; }
  // The text on screen now; empty between lines.
  std::string getShownText() const;
  const std::vector<Line>& getLines() const { return lines_; }

 private:
  void load(const std::string& fileName);
  void startTiming();

  bool showing_ = false;
  Font* font_;  // shared
  Color textColor_;
  Rect displayArea_;
  kge::ActionSequence* timing_ = nullptr;  // owned
  std::vector<Line> lines_;
  int currentLine_ = -1;
  int overlayOrder_;
};

#endif
