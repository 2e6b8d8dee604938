#ifndef KRV_MINIGAMES_SLIDER_TILE_LISTENER_H
#define KRV_MINIGAMES_SLIDER_TILE_LISTENER_H

// Told by a SliderTile when its slide has reached the target.
class SliderTileListener {
 public:
  virtual ~SliderTileListener() = default;
  // Once per slide, from the tile's update; the second value is always 0.
  virtual void onTileMoved(const int& tileIndex, const int& ignored) = 0;
};

#endif
