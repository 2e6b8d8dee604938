#ifndef KRV_WIDGETS_IDLE_PLAYER_LISTENER_H
#define KRV_WIDGETS_IDLE_PLAYER_LISTENER_H

// Told when the player of a scene seems stuck.
class IdlePlayerListener {
 public:
  virtual ~IdlePlayerListener() = default;
  virtual void onPlayerIdle() = 0;
};

#endif
