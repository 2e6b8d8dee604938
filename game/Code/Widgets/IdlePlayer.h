#ifndef KRV_WIDGETS_IDLE_PLAYER_H
#define KRV_WIDGETS_IDLE_PLAYER_H

#include "Actions/ActionListener.h"
#include "Widgets/Widget.h"

class IdlePlayerListener;
class TinyActionDelay;

// Watches a scene for a player who has clicked no element for a while, or has clicked
// beside the elements too often. An invisible, zero-sized widget, so that it runs with the
// scene's widgets and stands still while another screen covers the scene.
class IdlePlayer : public Widget, public kge::ActionListener {
 public:
  static const int kDefaultIdleMs = 35000;
  static const int kDefaultMissClicks = 5;

  explicit IdlePlayer(IdlePlayerListener* listener);
  ~IdlePlayer() override;

  void update(int dt, ScreenBase* owner) override;
  void actionFinished(int actionId) override;

  // A click beside every element.
  void notify();
  // A click on an element: the idle time starts over.
  void reset();

  int getMissClickCount() const { return missClickCount_; }
  int getIdleMs() const { return idleMs_; }

 private:
  void fire();
  void restartDelay();

  IdlePlayerListener* listener_;  // not owned
  int missClickCount_ = 0;
  int idleMs_;
  TinyActionDelay* idleDelay_ = nullptr;  // owned
};

#endif
