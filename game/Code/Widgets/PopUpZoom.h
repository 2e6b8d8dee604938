#ifndef KRV_WIDGETS_POP_UP_ZOOM_H
#define KRV_WIDGETS_POP_UP_ZOOM_H

class Graphics;
class ScreenBase;
class TinyAction;
namespace kge {
class ActionListener;
class ColorWall;
}  // namespace kge

// How the journal and video pop-ups come and go: a scale that grows from nothing to full
// size (open) or shrinks back (close) while a black wall darkens or clears the screen
// behind. The pop-up draws itself at the scale; its listener part hears the end.
class PopUpZoom {
 public:
  enum Mode { MODE_OPEN = 0, MODE_CLOSE = 1 };
  static constexpr int kZoomMs = 300;
  static constexpr int kWallAlpha = 180;

  // settleMs: how long after the zoom the end is reported.
  explicit PopUpZoom(int settleMs);
  ~PopUpZoom();
  PopUpZoom(const PopUpZoom&) = delete;
  PopUpZoom& operator=(const PopUpZoom&) = delete;

  // The wall over the configured screen; a pop-up with nothing to show makes none.
  void makeWall();
  // A zoom under way is dropped; listener hears actionFinished(mode) at the end.
  void start(int mode, kge::ActionListener* listener);
  void update(int dt, ScreenBase* owner);
  // The wall from the window's origin, whatever the pop-up's transform.
  void renderWall(Graphics* graphics, ScreenBase* owner);

  float getScale() const { return scale_; }
  const kge::ColorWall* getWall() const { return wall_; }

 private:
  int settleMs_;
  float scale_ = 0.0f;
  TinyAction* action_ = nullptr;    // owned
  kge::ColorWall* wall_ = nullptr;  // owned; updated and drawn here, not by a screen
};

#endif
