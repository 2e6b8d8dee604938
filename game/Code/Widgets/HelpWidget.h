#ifndef KRV_WIDGETS_HELP_WIDGET_H
#define KRV_WIDGETS_HELP_WIDGET_H

#include <string>

#include "Actions/ActionListener.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Font;
class ResourceManager;
class Texture;
class TiXmlDocument;
class TiXmlElement;
class TinyAction;

// The help panel of a world location: a centred picture with an optional icon and a text,
// chosen from the help file by the current player's saved flags. It zooms open from its
// centre and closes on a click outside it. It also answers the idle hint's question for
// the current text without showing anything.
class HelpWidget : public Widget, public kge::ActionListener {
 public:
  enum Mode { MODE_CLOSE = 13, MODE_OPEN = 14 };
  static const int kZoomMs = 300;

  HelpWidget();
  ~HelpWidget() override;

  // Keeps the parsed file for every later choice; the background joins resources.
  void initHelpFromXml(const std::string& fileName, ResourceManager* resources);
  // Chooses the first entry whose flag matches and takes its text, rectangle and icon;
  // false when none holds (what was chosen before stays). With rotate, asking again for
  // the same entry moves on to its second and third text.
  bool loadCurrentHelpFromXml(ResourceManager* resources, bool rotate);
  // The first matching entry's first text, or empty; the rotation is left alone.
  std::string getCurrentHelpText(ResourceManager* resources);
  // MODE_OPEN or MODE_CLOSE; a zoom under way is dropped.
  void fade(int mode);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void actionFinished(int actionId) override;

  // The panel on the screen: the background's rectangle, centred; empty without one.
  Rect getPanelRect() const;

  bool isShown() const { return shown_; }
  bool isFading() const { return fading_; }
  float getScale() const { return scale_; }
  const std::string& getMessage() const { return message_; }
  const Rect& getMessageRect() const { return messageRect_; }
  Texture* getBackground() const { return background_; }
  Texture* getIcon() const { return icon_; }
  int getIconX() const { return iconX_; }
  int getIconY() const { return iconY_; }
  // By the world location when it shows the result of loadCurrentHelpFromXml.
  void setShown(bool shown) { shown_ = shown; }

 private:
  // The suffix of the entry's text for this request, stepping the player's repeat count.
  static std::string rotatedSuffix(const std::string& key);
  static bool entryHolds(const std::string& key, const std::string& value);
  void takeEntry(const TiXmlElement* entry, const std::string& suffix, ResourceManager* resources);
  void changeCursor(int id) const;

  int iconX_ = -1;
  int iconY_ = -1;
  float scale_ = 0.0f;
  bool fading_ = false;
  bool hovered_ = false;
  bool shown_ = false;
  Texture* background_ = nullptr;  // not owned (the resources given to initHelpFromXml)
  Texture* icon_ = nullptr;        // not owned (registered under its file name)
  Font* font_;                     // not owned (global list); null draws no text
  Rect messageRect_;
  std::string path_;
  std::string message_;
  TinyAction* fadeAction_ = nullptr;   // owned
  TiXmlDocument* document_ = nullptr;  // owned; null until a file was given
};

#endif
