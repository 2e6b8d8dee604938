#ifndef KRV_WIDGETS_FOG_WIDGET_H
#define KRV_WIDGETS_FOG_WIDGET_H

#include "Actions/ActionListener.h"
#include "Widgets/Widget.h"

class Texture;
class TinyAction;

// A fog picture drifting to the left without end: drawn twice side by side, it moves one
// configured screen width per transit and jumps back, so a picture exactly one screen wide
// drifts seamlessly. Its renderer draws and updates it; it never joins a widget manager.
class FogWidget : public Widget, public kge::ActionListener {
 public:
  // Drifts from construction on. A transit below 1 ms keeps the fog still: every scroll
  // would end inside its own start and restart at once.
  FogWidget(Texture* fogTexture, int transitDuration);
  ~FogWidget() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  // Id 0: the end of one transit.
  void actionFinished(int actionId) override;

  int getOffset() const { return offset_; }
  int getTransitDuration() const { return transitDuration_; }
  bool isDrifting() const;

 private:
  void startScroll();

  int offset_ = 0;  // x of the first copy
  int transitDuration_;
  TinyAction* scroll_ = nullptr;  // owned
  Texture* fogTex_;               // not owned: the screen's resources hold it
};

#endif
