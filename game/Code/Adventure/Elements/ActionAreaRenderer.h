#ifndef KRV_ADVENTURE_ELEMENTS_ACTION_AREA_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_ACTION_AREA_RENDERER_H

#include <string>

#include "BaseClases/ActiveElementRenderer.h"
#include "Rect.h"

class ActionArea;
class Animation;
class Animation2D;
class Font;
class SparkleEffect;
class Texture;
struct XmlAnimationAsset;

// Draws an action area: its label, and what its asset file (named by the area's
// `overParticle`) asks for: a key-frame animation (always, or only under the pointer), a
// sprite strip or sparkles in bursts. Areas leading to a hidden-object scene (target ids
// 1000 to 1999) sparkle continuously. Elements of another kind draw nothing.
class ActionAreaRenderer : public ActiveElementRenderer {
 public:
  explicit ActionAreaRenderer(ActiveElement* element);
  ~ActionAreaRenderer() override;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;

  static ActiveElementRenderer* create(ActiveElement* element);

  // The font the label is drawn with: its own, else the game's default font; may be null.
  Font* getLabelFont() const;
  const std::string& getLabelText() const { return labelText_; }
  int getDisplayMode() const { return displayMode_; }
  Animation2D* getXmlAnimation() const { return xmlAnimation_; }
  Animation* getStrip() const { return strip_; }
  const Rect& getStripRect() const { return stripRect_; }
  SparkleEffect* getSparkles() const { return sparkles_; }

 private:
  // Sparkles spread over the area less the size of the first texture; none when the
  // screen did not register that texture.
  void makeSparkles(AdventureScreenBase* screen, int first, int second, int third, bool inBursts, int count);
  void initXmlAnimation(AdventureScreenBase* screen, const XmlAnimationAsset& asset);

  int displayMode_ = 0;
  float animationOffsetX_;  // where the animation widget stands: outside the picture
  float animationOffsetY_;
  std::string labelText_;
  Font* labelFont_;                    // a global font; not owned
  Animation2D* xmlAnimation_ = nullptr;  // owned by the screen's animation player
  ActionArea* area_ = nullptr;           // the element seen as an area; not owned
  Animation* strip_ = nullptr;           // owned
  Rect stripRect_;
  SparkleEffect* sparkles_ = nullptr;  // owned
};

#endif
