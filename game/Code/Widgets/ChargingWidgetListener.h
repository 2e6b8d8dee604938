#ifndef KRV_WIDGETS_CHARGING_WIDGET_LISTENER_H
#define KRV_WIDGETS_CHARGING_WIDGET_LISTENER_H

// Told by the ChargingWidget about its meter; the scene that owns the interface listens.
class ChargingWidgetListener {
 public:
  virtual ~ChargingWidgetListener() = default;
  // A click on the charged meter; the listener uses the feature and restarts the charge.
  virtual void onChargedButtonUsed() {}
  // Right after a charge was started (mode 0).
  virtual void onChargingStarted(int mode) { (void)mode; }
  // The charge has filled up (mode 0); the listener enables its button again.
  virtual void onChargingFinished(int mode) = 0;
};

#endif
