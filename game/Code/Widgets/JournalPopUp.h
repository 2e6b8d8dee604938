#ifndef KRV_WIDGETS_JOURNAL_POP_UP_H
#define KRV_WIDGETS_JOURNAL_POP_UP_H

#include <string>

#include "Actions/ActionListener.h"
#include "Widgets/PopUpZoom.h"
#include "Widgets/Widget.h"

class JournalPopUpListener;
class KRVWorldLoc;
class ResourceManager;
class Texture;
namespace kge {
class ColorWall;
}

// The picture of a newly earned journal entry over a dimmed screen: it grows in from its
// centre, waits for a click beside it and shrinks away (or goes at once when the journal
// or the entry's video comes next). The scene hears about each step through its listener.
class JournalPopUp : public Widget, public kge::ActionListener {
 public:
  enum FadeMode { FADE_OPEN = 0, FADE_CLOSE = 1 };
  static const int kFadeMs = PopUpZoom::kZoomMs;
  static const int kWallAlpha = PopUpZoom::kWallAlpha;
  // What stands in for a missing picture.
  static const int kMissingWidth = 640;
  static const int kMissingHeight = 420;

  // The pop-up record of one journal file entry.
  class JournalEntry {
   public:
    JournalEntry(int popUpId, int id) : popUpId_(popUpId), id_(id) {}
    virtual ~JournalEntry() = default;
    int getPopUpId() const { return popUpId_; }
    int getId() const { return id_; }
    const std::string& getSfxOpen() const { return sfxOpen_; }
    const std::string& getSfxClose() const { return sfxClose_; }
    void setSfx(const std::string& open, const std::string& close) {
      sfxOpen_ = open;
      sfxClose_ = close;
    }

   private:
    int popUpId_;
    int id_;
    std::string sfxOpen_;
    std::string sfxClose_;
  };

  JournalPopUp(JournalPopUpListener* listener, int entryId, bool launchJournal, ResourceManager* resources);
  ~JournalPopUp() override;

  // Reads the entry whose popUpId is the pop-up's entry id from the journal file; the
  // message goes to the scene's message window at once.
  void initFromXml(ResourceManager* resources, KRVWorldLoc* scene);
  void fade(int mode);

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void actionFinished(int id) override;

  // In the picture's rectangle centred on the configured screen (no alpha test).
  bool isInsideImage(int x, int y) const;

  int getEntryId() const { return entryId_; }
  int getJournalId() const { return journalId_; }
  int getVideoId() const { return videoId_; }
  bool isAnimating() const { return animating_; }
  bool isHovering() const { return hovering_; }
  float getScale() const { return zoom_.getScale(); }
  Texture* getImage() const { return image_; }
  const JournalEntry* getEntry() const { return entry_; }
  const kge::ColorWall* getWall() const { return zoom_.getWall(); }

 private:
  // Off the screen without the shrinking animation.
  void closeAtOnce();
  void playSfx(const std::string& name);
  void removeFromScreen();
  int imageX() const;
  int imageY() const;

  JournalPopUpListener* listener_;  // not owned
  int entryId_;
  int journalId_ = -1;
  int videoId_ = -1;
  bool animating_ = false;
  bool hovering_ = false;
  bool launchJournal_;
  Texture* image_ = nullptr;         // owned by the resources passed in
  JournalEntry* entry_ = nullptr;     // owned
  PopUpZoom zoom_{0};                 // the scale and the dimming wall
  ScreenBase* owner_ = nullptr;       // the screen seen in the last update
};

#endif
