/*
 * Scrolls a picture by changing one offset with a timed action; each finished run resets the
 * offset and starts the next, while render() draws two copies from it.
 */
#include "Widgets/FogWidget.h"

#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "Graphics.h"
#include "Texture.h"

FogWidget::FogWidget(Texture* fogTexture, int transitDuration)
    : transitDuration_(transitDuration), fogTex_(fogTexture) {
  KGE_ASSERT(fogTex_ != 0);
  setBounds(Rect());
  startScroll();
}

FogWidget::~FogWidget() { delete scroll_; }

bool FogWidget::isDrifting() const { return scroll_ && scroll_->isRunning(); }

void FogWidget::startScroll() {
  if (scroll_) {
    scroll_->stop();
    delete scroll_;
    scroll_ = nullptr;
  }
  if (transitDuration_ < 1) return;
  const int screenWidth = ApplicationConfig::getSingleton()->getWidth();
  // At a screen width of 1024 the offset runs from 0 to -1024.
  scroll_ = new TinyRelIncrementator<int>(TinyDuration(transitDuration_), &offset_, -screenWidth, linearEasing, 1.0f);
  scroll_->start(this, 0);
}

void FogWidget::actionFinished(int actionId) {
  if (actionId != 0) return;
  // The finished scroll is deleted here; it touches nothing after telling us.
  offset_ = 0;
  // The next run adds to the offset, so it must begin at 0 again; otherwise it would go from -1024
  // to -2048.
  startScroll();
}

void FogWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (scroll_ && scroll_->isRunning()) scroll_->update(dt);
}

void FogWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!fogTex_ || !graphics) return;
  const Color white(255, 255, 255, 255);
  graphics->drawTexture(offset_, 0, fogTex_, white);
  // Fills what the first copy leaves free: at offset -300 a 1024 wide picture repeats from x 724.
  graphics->drawTexture(offset_ + fogTex_->getWidth(), 0, fogTex_, white);
}
