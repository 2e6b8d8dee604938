/*
 * Runs a sliding-tile puzzle described by an XML file. The file gives a grid of cells and one tile
 * per cell; shuffle mixes the tiles and hides one, whose cell becomes the gap. A click is turned
 * into a cell, then into the tile standing there, which slides into the gap if it is next to it;
 * onTileMoved then tests for the solution. Lookups go by tile position while solving and saving go
 * by rect index, so the two must agree whenever no tile is moving. load rebuilds the board from
 * the file before applying saved indices, and init finally hands the tiles to the screen.
 */
#include "MiniGames/MgSliderPuzzle.h"

#include <cstdlib>
#include <tinyxml.h>

#include "Assert.h"
#include "Buffer.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "LazySFXManager.h"
#include "MiniGames/SliderTile.h"
#include "MouseEvent.h"
#include "RandomGenerator.h"
#include "ResourceManager.h"
#include "StringUtils.h"
#include "System/CursorChanger.h"
#include "MyApp.h"

MgSliderPuzzle::MgSliderPuzzle(int locationId, const std::string& fileName) : MiniGameBase(locationId, fileName) {}

MgSliderPuzzle::~MgSliderPuzzle() {
  LazySFXManager::getSingleton()->release(this);
  clearTiles();
}

// Until init has added them, the tiles belong to the puzzle. This matters when load builds the
// board again over tiles from an earlier initFromXml.
void MgSliderPuzzle::clearTiles() {
  // Once added, the screen owns and deletes the tiles.
  if (!tilesAdded_) {
    for (SliderTile* tile : tiles_) delete tile;
  }
  tiles_.clear();
}

void MgSliderPuzzle::loadFromXml(const std::string& file) { initFromXml(file); }

// "0,3" gives {0, 3}. A piece that is no number counts as 0, as atoi has it, and a missing
// attribute gives an empty list, which validateBoard refuses.
std::vector<int> MgSliderPuzzle::parseValidLocations(const char* text) {
  std::vector<int> result;
  if (!text) return result;
  std::vector<std::string> pieces;
  StringUtils::split(text, pieces, ',');
  for (const std::string& piece : pieces) result.push_back(std::atoi(piece.c_str()));
  return result;
}

void MgSliderPuzzle::initFromXml(const std::string& file) {
  clearTiles();
  rects_.clear();
  // Cleared first, so that an early return leaves a board on which tile clicks are ignored.
  boardValid_ = false;
  TiXmlDocument document;
  TiXmlElement* root = openGameFile(document, file);
  if (!root) return;
  const char* imagePath = root->Attribute("imagePath");
  const std::string path = imagePath ? imagePath : "";
  if (Texture* background = gameTexture(root, "bg")) background_ = background;

  // QueryIntAttribute leaves its variable alone when the attribute is missing, so these defaults
  // then stand; 0 rows or -1 columns produce no grid.
  rows_ = 0;
  columns_ = -1;
  startX_ = 0;
  startY_ = 0;
  emptyLoadedRectIndex_ = -1;
  root->QueryIntAttribute("rows", &rows_);
  root->QueryIntAttribute("columns", &columns_);
  root->QueryIntAttribute("blockW", &blockW_);
  root->QueryIntAttribute("blockH", &blockH_);
  root->QueryIntAttribute("startX", &startX_);
  root->QueryIntAttribute("startY", &startY_);
  root->QueryIntAttribute("emptyRectIndex", &emptyLoadedRectIndex_);
  KGE_ASSERT(emptyLoadedRectIndex_ != -1);

  // Needs the sizes read above, and must precede the blocks, which take their positions from
  // rects_.
  buildRectGrid();

  if (const TiXmlElement* tutorials = root->FirstChildElement("TutorialsDialogs")) {
    const char* message = tutorials->Attribute("tutorialMessageLabel");
    tutorialMessageLabel_ = message ? message : "";
  }
  int index = 0;
  for (const TiXmlElement* block = root->FirstChildElement("Block"); block;
       block = block->NextSiblingElement("Block"), ++index) {
    // Further blocks are dropped, as a tile cannot be placed without a rectangle.
    if (index >= static_cast<int>(rects_.size())) {
      KGE_ASSERT(false && "ERROR: MgSliderPuzzle - more blocks than grid rectangles.");
      break;
    }
    const char* image = block->Attribute("image");
    Texture* texture = GLTexture::getShared(path + (image ? image : ""), getResourceManager());
    SliderTile* tile = new SliderTile(texture, rects_[index].x, rects_[index].y, index, this);
    tile->setValidLocations(parseValidLocations(block->Attribute("validLocations")));
    tiles_.push_back(tile);
  }
  cameFromLocationId_ = -1;
  if (const TiXmlElement* cameFrom = root->FirstChildElement("CameFromLocation")) {
    cameFrom->QueryIntAttribute("id", &cameFromLocationId_);
  }
  // shuffle relies on what is checked here: a valid gap index, a tile in each cell and a first
  // valid location for each tile.
  boardValid_ = validateBoard();
  if (boardValid_) shuffle();
}

bool MgSliderPuzzle::validateBoard() {
  const int cells = static_cast<int>(rects_.size());
  // With a single cell, shuffle would never draw a cell other than the gap and would loop forever.
  if (cells < 2 || blockW_ <= 0 || blockH_ <= 0) {
    KGE_ASSERT(false && "ERROR: MgSliderPuzzle - the grid needs at least two rectangles of a positive size.");
    return false;
  }
  if (emptyLoadedRectIndex_ < 0 || emptyLoadedRectIndex_ >= cells) {
    KGE_ASSERT(false && "ERROR: MgSliderPuzzle - emptyRectIndex is not a rectangle of the grid.");
    return false;
  }
  if (static_cast<int>(tiles_.size()) != cells) {
    KGE_ASSERT(false && "ERROR: MgSliderPuzzle - the grid needs one block per rectangle.");
    return false;
  }
  bool hidesOne = false;
  for (const SliderTile* tile : tiles_) {
    if (tile->getValidLocations().empty()) {
      KGE_ASSERT(false && "ERROR: MgSliderPuzzle - a block without validLocations.");
      return false;
    }
    // The first valid location has a special role: the tile that names the gap there is the one
    // shuffle hides.
    if (tile->getValidLocations().front() == emptyLoadedRectIndex_) hidesOne = true;
  }
  if (!hidesOne) {
    KGE_ASSERT(false && "ERROR: MgSliderPuzzle - no block belongs on the empty rectangle.");
    return false;
  }
  return true;
}

// Cells are numbered row by row. With 3 columns, 100 by 80 blocks and a start at (10, 20), index 5
// is row 1, column 2, at (210, 100).
void MgSliderPuzzle::buildRectGrid() {
  rects_.clear();
  // A hostile size must not allocate without bound; a real board is a handful of cells.
  if (rows_ <= 0 || columns_ <= 0 || rows_ > 64 || columns_ > 64) return;
  for (int i = 0; i < rows_; ++i) {
    for (int j = 0; j < columns_; ++j) {
      rects_.push_back(Rect(startX_ + j * blockW_, startY_ + i * blockH_, blockW_, blockH_));
    }
  }
}

// A point outside the grid gives a default Rect, which tileInRect recognises by its zero size.
Rect MgSliderPuzzle::rectAt(int x, int y) const {
  Rect found;
  for (const Rect& rect : rects_) {
    if (rect.contains(x, y)) found = rect;
  }
  return found;
}

// Tests a point 5 pixels inside the tile's top left corner, so a tile slightly off its cell is
// still found. Hidden tiles are passed over, which makes the gap come back as null.
SliderTile* MgSliderPuzzle::tileInRect(const Rect& rect) const {
  if (rect.width == 0 && rect.height == 0) return nullptr;
  SliderTile* found = nullptr;
  for (SliderTile* tile : tiles_) {
    if (!tile->isVisible()) continue;
    if (rect.contains(tile->getBounds().x + 5, tile->getBounds().y + 5)) found = tile;
  }
  return found;
}

int MgSliderPuzzle::rectIndexOf(const Rect& rect) const {
  int index = -1;
  for (int i = 0; i < static_cast<int>(rects_.size()); ++i) {
    if (rects_[i].x == rect.x && rects_[i].y == rect.y) index = i;
  }
  return index;
}

// The tile must share a row or column with the gap and be less than one block plus 15 pixels away.
// For blocks 80 high the limit is 95: a neighbour at 80 may move, a tile two cells off at 160 may
// not.
bool MgSliderPuzzle::canMove(const SliderTile& tile, const Rect& emptyRect) const {
  const Rect& at = tile.getBounds();
  if (at.x == emptyRect.x && std::abs(at.y - emptyRect.y) < blockH_ + 15) return true;
  if (at.y == emptyRect.y && std::abs(at.x - emptyRect.x) < blockW_ + 15) return true;
  return false;
}

// A tile may have several valid cells. The hidden one counts too, but shuffle gives it the index
// of its own valid location, so it does not hold up the solution.
bool MgSliderPuzzle::isSolved() const {
  for (const SliderTile* tile : tiles_) {
    bool placed = false;
    for (int location : tile->getValidLocations()) {
      if (location == tile->getRectIndex()) placed = true;
    }
    if (!placed) return false;
  }
  return true;
}

// Mixes by swapping the gap's tile, still visible at this stage, with a neighbour. Each swap is a
// move the player could make, so the starting layout stays reachable.
void MgSliderPuzzle::shuffle() {
  if (rects_.empty()) return;
  const int cells = static_cast<int>(rects_.size());
  emptyRectIndex_ = emptyLoadedRectIndex_;
  RandomGenerator* random = RandomGenerator::getSingleton();
  for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
    int r = random->getRandom(cells);
    while (r == emptyRectIndex_) r = random->getRandom(cells);
    SliderTile* target = tileInRect(rects_[r]);
    if (!target) continue;
    // A draw that is not next to the gap uses up an attempt without a swap, so kShuffleAttempts is
    // only an upper bound on the moves.
    if (!canMove(*target, rects_[emptyRectIndex_])) continue;
    SliderTile* source = tileInRect(rects_[emptyRectIndex_]);
    KGE_ASSERT(source != 0 && "tileSrc !=0");
    if (!source) continue;
    // With the gap at 8 and r at 5, the tile from 8 goes to 5, the one from 5 goes to 8, and the
    // gap becomes 5. Position and index change together.
    source->setPosition(rects_[r].x, rects_[r].y, true);
    source->setRectIndex(r);
    target->setPosition(rects_[emptyRectIndex_].x, rects_[emptyRectIndex_].y, true);
    target->setRectIndex(emptyRectIndex_);
    emptyRectIndex_ = r;
  }
  for (int i = 0; i < cells; ++i) {
    SliderTile* tile = tileInRect(rects_[i]);
    KGE_ASSERT(tile && "tileAtRect");
    if (!tile) continue;
    if (tile->getValidLocations().front() == emptyLoadedRectIndex_) {
      tile->setVisible(false);
      // The hidden tile keeps the index of the cell it belongs on, not of the one it stands in;
      // the real gap is held by emptyRectIndex_ alone.
      tile->setRectIndex(emptyLoadedRectIndex_);
      emptyRectIndex_ = i;
      break;
    }
  }
}

void MgSliderPuzzle::init() {
  MiniGameBase::init();
  for (SliderTile* tile : tiles_) {
    const int index = tile->getRectIndex();
    if (index != emptyRectIndex_ && index >= 0 && index < static_cast<int>(rects_.size())) {
      // The hidden tile may land under a visible one here, as its index is its home cell; lookups
      // skip it.
      tile->setPosition(rects_[index].x, rects_[index].y, true);
    }
    // Clicks must reach the screen, which finds tiles through the grid.
    tile->setSize(0, 0);
    addWidget(tile);
  }
  // From here on clearTiles must no longer delete the tiles.
  tilesAdded_ = true;
}

void MgSliderPuzzle::renderUnderWidgets(Graphics* graphics) {
  if (background_) graphics->drawTexture(0, 0, background_, Color(255, 255, 255, 255));
}

Rect MgSliderPuzzle::getBoard() const {
  // Without a grid, rows_ and columns_ may hold unusable values such as -1, so they are not
  // multiplied.
  if (rects_.empty()) return Rect(startX_, startY_, 0, 0);
  return Rect(startX_, startY_, columns_ * blockW_, rows_ * blockH_);
}

bool MgSliderPuzzle::isInsideBoard(int x, int y) const { return getBoard().contains(x, y); }

void MgSliderPuzzle::onMouseDown(MouseEvent* event) {
  // During a slide the tile's index is already the new one while its position is not, so clicks
  // wait until onTileMoved.
  if (moving_ || finished_) return;
  const int x = event->x;
  const int y = event->y;
  if (boardValid_) {
    const Rect rect = rectAt(x, y);
    SliderTile* tile = tileInRect(rect);
    if (tile) {
      const Rect& empty = rects_[emptyRectIndex_];
      if (!canMove(*tile, empty)) return;
      LazySFXManager::getSingleton()->play(this, "SFX_SLIDE_TILE", 0, 0);
      tile->setRectIndex(emptyRectIndex_);
      moving_ = true;
      tile->startSlide(Point(empty.x, empty.y));
      // The cell that the tile leaves becomes the gap.
      emptyRectIndex_ = rectIndexOf(rect);
      return;
    }
  }
  // Clicking the gap does nothing, while a click outside the board leaves the game, even if the
  // board is not valid.
  if (!isInsideBoard(x, y)) exitWithCode(kExitOutside);
}

void MgSliderPuzzle::onMouseMove(MouseEvent* event) {
  if (!g_gameApp || !g_gameApp->getCursorChanger()) return;
  g_gameApp->getCursorChanger()->changeCursor(isInsideBoard(event->x, event->y) ? 0 : 9);
}

void MgSliderPuzzle::onTileMoved(const int& tileIndex, const int& ignored) {
  (void)tileIndex;
  (void)ignored;
  moving_ = false;
  if (!isSolved()) return;
  finished_ = true;
  markDone();
  exitWithCode(kExitSolved);
}

// The order is a format: base data, gap index, then the tiles in tiles_ order. load reads one int
// per tile, so the two must change together.
void MgSliderPuzzle::save(Buffer& buffer) {
  MiniGameBase::save(buffer);
  buffer.writeInt(emptyRectIndex_);
  for (SliderTile* tile : tiles_) tile->save(buffer);
}

// Visible tiles must fill distinct cells other than the gap. With 4 cells and the gap at 2, the
// indices 0, 1, 3 pass and 0, 1, 1 fail. rectIndices needs an entry for each tile.
bool MgSliderPuzzle::isLayoutSound(int emptyIndex, const std::vector<int>& rectIndices) const {
  const int cells = static_cast<int>(rects_.size());
  if (emptyIndex < 0 || emptyIndex >= cells) return false;
  std::vector<bool> taken(cells, false);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    const int index = rectIndices[i];
    if (index < 0 || index >= cells) return false;
    if (!tiles_[i]->isVisible()) continue;  // the hidden tile keeps the index it belongs on
    if (index == emptyIndex || taken[index]) return false;
    taken[index] = true;
  }
  return true;
}

void MgSliderPuzzle::load(Buffer& buffer) {
  MiniGameBase::load(buffer);
  // Rebuilding comes first because it fixes the number of tiles to read and leaves a fresh shuffle
  // to fall back on.
  initFromXml(fileName_);
  const int savedEmpty = buffer.readInt();
  std::vector<int> savedIndices(tiles_.size(), -1);
  // All values are read before any is judged, so a rejected layout still consumes its part of the
  // buffer.
  for (size_t i = 0; i < tiles_.size(); ++i) savedIndices[i] = buffer.readInt();
  if (!boardValid_ || savedStateRejected_) return;
  if (buffer.hasUnderrun() || !isLayoutSound(savedEmpty, savedIndices)) {
    KGE_ASSERT(false && "WARNING: MgSliderPuzzle - saved layout rejected, the puzzle starts afresh.");
    return;
  }
  emptyRectIndex_ = savedEmpty;
  for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->setRectIndex(savedIndices[i]);
  // Until init places them, the tiles stand where the shuffle left them; the grid lookups
  // work on positions, so move them now.
  for (SliderTile* tile : tiles_) {
    if (tile->isVisible()) tile->setPosition(rects_[tile->getRectIndex()].x, rects_[tile->getRectIndex()].y, true);
  }
}
