/*
 * Runs a charge meter whose look is four alpha values, changed over time by one action sequence.
 * startCharging() builds that sequence, update() advances it and render() draws the alphas. When a
 * sequence ends, actionFinished() gets its mode as id: a finished charge turns into the pulse, and
 * a finished pulse starts again. The listener hears of a charge's start and end, and of clicks
 * made outside a charge.
 */
#include "Widgets/ChargingWidget.h"

#include "Actions/TinyActionSequence.h"
#include "Actions/TinyLoopAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "ConfigFile.h"
#include "Graphics.h"
#include "MyApp.h"
#include "System/ResourceHandles.h"
#include "Widgets/ChargingWidgetListener.h"

namespace {

TinyAction* fade(int* alpha, int delta, int ms) {
  return new TinyRelIncrementator<int>(TinyDuration(ms), alpha, delta, linearEasing, 1.0f);
}

// One rise and one fall of the alpha, each over ms.
TinyAction* blink(int* alpha, int delta, int ms, bool riseFirst) {
  TinyActionSequence* round = new TinyActionSequence(false);
  round->addAction(fade(alpha, riseFirst ? delta : -delta, ms));
  round->addAction(fade(alpha, riseFirst ? -delta : delta, ms));
  return round;
}

// Only the low eight bits count, so alpha must stay within 0 to 255: 256 would draw as 0.
Color white(int alpha) { return Color(255, 255, 255, static_cast<unsigned char>(alpha & 0xFF)); }

}  // namespace

ChargingWidget::ChargingWidget(ChargingWidgetListener* listener)
    : base_(g_GAME_GUI_HINT_BG),
      stage1_(g_GAME_GUI_CHARGE_FILL_01),
      stage2_(g_GAME_GUI_CHARGE_FILL_02),
      stage3_(g_GAME_GUI_CHARGE_FILL_03),
      charged_(g_GAME_GUI_CHARGE_FILL_04),
      listener_(listener) {
  startCharging(MODE_CHARGED_PULSE);
}

ChargingWidget::~ChargingWidget() {
  // The sequence writes into this widget's alpha fields through pointers, so it must not outlive
  // them.
  if (action_) action_->stop();
  delete action_;
}

int ChargingWidget::shieldChargeMs() {
  const ConfigFile* parameters = g_gameApp ? g_gameApp->getGameParameters() : nullptr;
  return parameters ? parameters->getValueInt("ChargingWidget.ShieldCharge", 20000) : 20000;
}

int ChargingWidget::getStageAlpha(int stage) const {
  switch (stage) {
    case 1: return stageAlpha1_;
    case 2: return stageAlpha2_;
    case 3: return stageAlpha3_;
    default: return 0;
  }
}

void ChargingWidget::startCharging(int mode) {
  if (action_) {
    action_->stop();
    delete action_;
    action_ = nullptr;
  }
  TinyActionSequence* sequence = new TinyActionSequence(false);
  if (mode == MODE_CHARGE) {
    charging_ = true;
    // A quarter for each of the four fades: 20000 ms gives 5000 ms each. The blinking afterwards
    // comes on top of the configured time.
    const int stage = static_cast<int>(shieldChargeMs() * 0.25);
    sequence->addAction(new TinySetter<int>(&chargedAlpha_, 0));
    sequence->addAction(fade(&stageAlpha1_, 255, stage));
    sequence->addAction(fade(&stageAlpha2_, 255, stage));
    sequence->addAction(fade(&stageAlpha3_, 255, stage));
    sequence->addAction(fade(&chargedAlpha_, 255, stage));
    sequence->addAction(new TinySetter<int>(&stageAlpha1_, 0));
    sequence->addAction(new TinySetter<int>(&stageAlpha2_, 0));
    sequence->addAction(new TinySetter<int>(&stageAlpha3_, 0));
    // Down to 0 first, because each blink rises before it falls; the last fade then ends at 255.
    sequence->addAction(fade(&chargedAlpha_, -255, 300));
    sequence->addAction(new TinyLoopAction(blink(&chargedAlpha_, 255, 255, true), 5));
    sequence->addAction(fade(&chargedAlpha_, 255, 255));
    if (listener_) listener_->onChargingStarted(0);
  } else {
    // Falls first: from 255 to 155 and back, two seconds a round.
    sequence->addAction(new TinyLoopAction(blink(&chargedAlpha_, 100, 1000, false), 10));
  }
  action_ = sequence;
  action_->start(this, mode);
}

void ChargingWidget::actionFinished(int actionId) {
  if (actionId == MODE_CHARGE) {
    // The listener is called with charging_ still true, and a charge it started here would be
    // replaced by the pulse below.
    if (listener_) listener_->onChargingFinished(0);
    charging_ = false;
    // Exact end values, so the pulse starts from 255 whatever the fades left.
    stageAlpha1_ = stageAlpha2_ = stageAlpha3_ = 0;
    chargedAlpha_ = 255;
    startCharging(MODE_CHARGED_PULSE);
  } else if (actionId == MODE_CHARGED_PULSE) {
    startCharging(MODE_CHARGED_PULSE);
  }
}

void ChargingWidget::onMouseDown(MouseEvent* event) {
  (void)event;
  // charging_ stays true through the closing blinks, so clicks count only after them.
  if (!charging_ && listener_) listener_->onChargedButtonUsed();
}

void ChargingWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (action_ && action_->isRunning()) action_->update(dt);
}

void ChargingWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  graphics->drawTexture(0, 0, base_, white(255));
  if (charging_) {
    graphics->drawTexture(0, 0, stage1_, white(stageAlpha1_));
    graphics->drawTexture(0, 0, stage2_, white(stageAlpha2_));
    graphics->drawTexture(0, 0, stage3_, white(stageAlpha3_));
  }
  graphics->drawTexture(0, 0, charged_, white(chargedAlpha_));
}
