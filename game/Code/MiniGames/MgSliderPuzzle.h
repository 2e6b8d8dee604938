#ifndef KRV_MINIGAMES_MG_SLIDER_PUZZLE_H
#define KRV_MINIGAMES_MG_SLIDER_PUZZLE_H

#include <string>
#include <vector>

#include "MiniGames/MiniGameBase.h"
#include "MiniGames/SliderTileListener.h"
#include "Rect.h"

class SliderTile;
class Texture;

// The sliding-tile puzzle: a grid of picture tiles with one empty rectangle; a tile next to
// the empty rectangle slides into it. Solved when every tile stands on a rectangle its
// file allows for it.
class MgSliderPuzzle : public MiniGameBase, public SliderTileListener {
 public:
  static constexpr int kShuffleAttempts = 500;

  MgSliderPuzzle(int locationId, const std::string& fileName);
  ~MgSliderPuzzle() override;

  void init() override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;

  void loadFromXml(const std::string& file) override;
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;

  void onTileMoved(const int& tileIndex, const int& ignored) override;

  void initFromXml(const std::string& file);
  void buildRectGrid();
  Rect rectAt(int x, int y) const;
  SliderTile* tileInRect(const Rect& rect) const;
  int rectIndexOf(const Rect& rect) const;
  bool canMove(const SliderTile& tile, const Rect& emptyRect) const;
  bool isSolved() const;
  void shuffle();

  // The board takes clicks only when the file described a usable grid.
  bool isBoardValid() const { return boardValid_; }
  Rect getBoard() const;
  bool isInsideBoard(int x, int y) const;
  int getEmptyRectIndex() const { return emptyRectIndex_; }
  const std::vector<Rect>& getRects() const { return rects_; }
  const std::vector<SliderTile*>& getTiles() const { return tiles_; }
  bool isMoving() const { return moving_; }
  bool isFinished() const { return finished_; }

  // "3,x,,5" gives 3, 0, 0, 5 (each piece converted like atoi).
  static std::vector<int> parseValidLocations(const char* text);

 private:
  void clearTiles();
  // Checks what the file gave before anything indexes with it.
  bool validateBoard();
  // A saved layout is used only when it places every visible tile on its own rectangle.
  bool isLayoutSound(int emptyIndex, const std::vector<int>& rectIndices) const;

  int startX_ = 0;
  int startY_ = 0;
  int blockW_ = -1;
  int blockH_ = -1;
  int emptyRectIndex_ = -1;
  int columns_ = -1;
  int rows_ = 0;
  int emptyLoadedRectIndex_ = -1;
  bool moving_ = false;
  bool finished_ = false;
  bool boardValid_ = false;
  bool tilesAdded_ = false;  // after init the screen owns the tiles
  Texture* background_ = nullptr;  // in the screen's resources
  std::vector<Rect> rects_;
  std::vector<SliderTile*> tiles_;
};

#endif
