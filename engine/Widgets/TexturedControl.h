#ifndef KGE_WIDGETS_TEXTURED_CONTROL_H
#define KGE_WIDGETS_TEXTURED_CONTROL_H

#include "Actions/ActionListener.h"
#include "Widgets/EntryFade.h"
#include "Widgets/Widget.h"

class Graphics;
class ScreenBase;

namespace kge {

// What the engine's textured controls (Button, CheckBox, Slider) share: their id, the entry
// fade run by update, and drawing in the main pass or, with a positive overlay layer, in
// the overlay pass at that depth value.
class TexturedControl : public Widget, public ActionListener {
 public:
  // Advances the entry fade.
  void update(int dt, ScreenBase* owner) override;
  // With a positive overlay layer only queues the control for the overlay pass.
  void render(Graphics* graphics, ScreenBase* owner) override;
  void renderOverlay(Graphics* graphics, ScreenBase* owner) override;

  // The fades' ends need no reaction.
  void actionFinished(int actionId) override { (void)actionId; }

  void setOverlayLayer(int layer) { overlayLayer_ = layer; }
  void setEntryFadeDuration(int ms) { entryFade_.setDuration(ms); }
  int getId() const { return id_; }
  int getOverlayLayer() const { return overlayLayer_; }
  int getEntryFadeDuration() const { return entryFade_.getDuration(); }

 protected:
  explicit TexturedControl(int id) : id_(id) {}
  // The control's pictures at its origin, in either pass.
  virtual void draw(Graphics* graphics) const = 0;

  int id_;
  int overlayLayer_ = 0;
  EntryFade entryFade_;
};

}  // namespace kge

#endif
