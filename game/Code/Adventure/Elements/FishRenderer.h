#ifndef KRV_ADVENTURE_ELEMENTS_FISH_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_FISH_RENDERER_H

#include "Actions/ActionListener.h"
#include "Adventure/Elements/AnimationRenderer.h"

class TinyAction;

// A fish strip that swims across the scene when its scene says so: after a random wait it
// speeds up over 1700 pixels (2500 in the "high" set), then turns and swims the other way
// in the strip's coordinates, drawn mirrored about the element's position.
class FishRenderer : public AnimationRenderer, public kge::ActionListener {
 public:
  static const int kSwimActionId = 456;

  explicit FishRenderer(ActiveElement* element);
  ~FishRenderer() override;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  // Id 456: the end of a swim; the fish turns and swims again.
  void actionFinished(int actionId) override;
  // 0 or 1, swapped while the fish is turned; other directions do not move it.
  virtual void startSwim(int direction);

  // The strip's movement for an effective direction: 0 left, 1 right, else none.
  static int swimDistance(int effectiveDirection, bool highVariant);

  static ActiveElementRenderer* create(ActiveElement* element);

  bool isTurned() const { return turned_; }
  int getRequestedDirection() const { return requestedDirection_; }
  const TinyAction* getSwimAction() const { return swimAction_; }

 private:
  int* swimTarget_;  // the x of the strip rectangle
  int requestedDirection_ = -1;
  bool turned_ = false;
  TinyAction* swimAction_ = nullptr;  // owned
};

#endif
