#ifndef KRV_SYSTEM_WINDOW_SERVICES_LISTENER_H
#define KRV_SYSTEM_WINDOW_SERVICES_LISTENER_H

// Told by the window hook of WindowServices; the application implements it.
class WindowServicesListener {
 public:
  virtual ~WindowServicesListener() = default;
  // From inside the event pump, on the main thread, when the player asked to maximise
  // the window. Only set a flag here: the next frame acts on it.
  virtual void onMaximizeRequested() = 0;
};

#endif
