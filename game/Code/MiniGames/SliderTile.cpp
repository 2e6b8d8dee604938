/*
 * Slides one puzzle tile. startSlide builds two increments that write straight into bounds_,
 * update drives them, and the end comes back through actionFinished, which passes the tile index
 * to the listener. save and load carry only the rectangle index.
 */
#include "MiniGames/SliderTile.h"

#include <cmath>

#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Buffer.h"
#include "MiniGames/SliderTileListener.h"
#include "Texture.h"

SliderTile::SliderTile(Texture* texture, int x, int y, int tileIndex, SliderTileListener* listener)
    : ImageWidget(texture, x, y, false, -1), tileIndex_(tileIndex), rectIndex_(tileIndex), listener_(listener) {}

SliderTile::~SliderTile() { delete slideAction_; }

void SliderTile::update(int dt, ScreenBase* owner) {
  ImageWidget::update(dt, owner);
  if (slideAction_ && slideAction_->isRunning()) slideAction_->update(dt);
}

void SliderTile::save(Buffer& buffer) { buffer.writeInt(rectIndex_); }

void SliderTile::load(Buffer& buffer) { rectIndex_ = buffer.readInt(); }

void SliderTile::actionFinished(int actionId) {
  if (actionId == 0 && listener_) listener_->onTileMoved(tileIndex_, 0);
}

void SliderTile::startSlide(const Point& target) {
  delete slideAction_;
  slideAction_ = nullptr;
  // The distance is taken from the present position, so a slide replaced midway goes on from
  // there: at x 140 with target 180, dx is 40.
  const int dx = target.x - bounds_.x;
  const int dy = target.y - bounds_.y;
  TinyParalelAction* slide = new TinyParalelAction();
  slide->addAction(new TinyRelIncrementator<int>(TinyDuration(kSlideMs), &bounds_.x, dx, easeLog, 0.0f));
  slide->addAction(new TinyRelIncrementator<int>(TinyDuration(kSlideMs), &bounds_.y, dy, easeLog, 0.0f));
  slideAction_ = slide;
  slide->start(this, 0);
}

float SliderTile::easeLog(float elapsed, float total, float parameter) {
  (void)parameter;
  // A zero duration counts as finished and avoids the division.
  if (total <= 0.0f) return 1.0f;
  // At 75 of 150 ms this gives about 0.62.
  return static_cast<float>(std::log(1.0 + 1.718281828 * static_cast<double>(elapsed) / total));
}

bool SliderTile::isSliding() const { return slideAction_ && slideAction_->isRunning(); }
