#ifndef KRV_MINIGAMES_SLIDER_TILE_H
#define KRV_MINIGAMES_SLIDER_TILE_H

#include <vector>

#include "Actions/ActionListener.h"
#include "Point.h"
#include "Widgets/ImageWidget.h"

class Buffer;
class SliderTileListener;
class TinyAction;

// One picture tile of the slider puzzle. It draws its whole texture at its position and
// slides to a target over 150 ms, fast at first and slowing down towards the end.
class SliderTile : public ImageWidget, public kge::ActionListener {
 public:
  static constexpr int kSlideMs = 150;

  SliderTile(Texture* texture, int x, int y, int tileIndex, SliderTileListener* listener);
  ~SliderTile() override;

  void update(int dt, ScreenBase* owner) override;
  virtual void save(Buffer& buffer);
  virtual void load(Buffer& buffer);
  void actionFinished(int actionId) override;

  // Replaces a running slide; the listener hears onTileMoved when it ends.
  void startSlide(const Point& target);
  // ln(1 + (e - 1) * elapsed / total): 0 at the start, 1 at the end.
  static float easeLog(float elapsed, float total, float parameter);

  int getTileIndex() const { return tileIndex_; }
  int getRectIndex() const { return rectIndex_; }
  void setRectIndex(int index) { rectIndex_ = index; }
  const std::vector<int>& getValidLocations() const { return validLocations_; }
  void setValidLocations(const std::vector<int>& locations) { validLocations_ = locations; }
  bool isSliding() const;

 private:
  int tileIndex_;
  int rectIndex_;
  TinyAction* slideAction_ = nullptr;  // owned; kept after it ends until the next slide
  SliderTileListener* listener_;       // not owned: the puzzle
  std::vector<int> validLocations_;
};

#endif
