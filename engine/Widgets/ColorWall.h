#ifndef KGE_WIDGETS_COLOR_WALL_H
#define KGE_WIDGETS_COLOR_WALL_H

#include "Actions/ActionListener.h"
#include "Color.h"
#include "Widgets/Widget.h"

class TiXmlElement;
class TinyAction;

namespace kge {

// A rectangle in one colour whose opacity fades between transparent and the colour's own
// alpha. It catches the mouse from the start of a fade-out and, after a fade, exactly while
// it is not transparent. Owners that keep it outside a widget manager call update and
// render themselves.
class ColorWall : public Widget, public ActionListener {
 public:
  // Starts transparent and disabled.
  ColorWall(int id, const Color& color, int fadeTime);
  ~ColorWall() override;

  // "id", "color", "fadeInTime" (both directions), "rect"; null for a null element.
  static ColorWall* initFromXml(const TiXmlElement* element);

  // Towards transparent / towards the colour's alpha, over the fade time.
  void fadeIn() { startFadeIn(fadeTime_); }
  void fadeOut() { startFadeOut(fadeTime_); }
  void startFadeIn(int ms);
  void startFadeOut(int ms);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  // A fade ended: enabled exactly while not transparent.
  void actionFinished(int actionId) override;

  int getId() const { return id_; }
  int getAlpha() const { return alpha_; }
  int getFadeTime() const { return fadeTime_; }
  const Color& getColor() const { return color_; }

 private:
  void startFade(int delta, int ms);

  int id_;
  int alpha_ = 0;  // only its low byte is drawn
  int fadeTime_;
  Color color_;
  TinyAction* fade_ = nullptr;  // owned
};

}  // namespace kge

#endif
