#ifndef KRV_WIDGETS_CHARGING_WIDGET_H
#define KRV_WIDGETS_CHARGING_WIDGET_H

#include "Actions/ActionListener.h"
#include "Widgets/Widget.h"

class ChargingWidgetListener;
class Texture;
class TinyActionSequence;

// The recharging meter of the in-game interface: three stage pictures fill one after
// another, then the charged picture blinks and pulses until a click uses it.
class ChargingWidget : public Widget, public kge::ActionListener {
 public:
  enum Mode { MODE_CHARGE = 0, MODE_CHARGED_PULSE = 1 };

  // Starts charged (pulsing).
  explicit ChargingWidget(ChargingWidgetListener* listener);
  ~ChargingWidget() override;

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void actionFinished(int actionId) override;

  // MODE_CHARGE fills the meter from empty (also during a charge); MODE_CHARGED_PULSE
  // pulses the charged picture.
  void startCharging(int mode);

  bool isCharging() const { return charging_; }
  int getStageAlpha(int stage) const;  // stage 1..3
  int getChargedAlpha() const { return chargedAlpha_; }

  // "ChargingWidget.ShieldCharge" of the game parameters, 20000 ms when absent.
  static int shieldChargeMs();

 private:
  int stageAlpha1_ = 0;
  int stageAlpha2_ = 0;
  int stageAlpha3_ = 0;
  int chargedAlpha_ = 255;
  bool charging_ = false;
  Texture* base_;      // not owned (screen's interface list)
  Texture* stage1_;
  Texture* stage2_;
  Texture* stage3_;
  Texture* charged_;
  ChargingWidgetListener* listener_;       // not owned
  TinyActionSequence* action_ = nullptr;  // owned
};

#endif
