#ifndef KGE_ADVENTURE_CLOSE_UP_LISTENER_H
#define KGE_ADVENTURE_CLOSE_UP_LISTENER_H

// Told by a close-up when it opens and closes.
class CloseUpListener {
 public:
  virtual ~CloseUpListener() = default;
  // When the close-up is attached, and again whenever a zoom-in has ended.
  virtual void closeUpOpened(int locationId) = 0;
  // When a zoom-out has ended.
  virtual void closeUpClosed(int locationId) = 0;
};

#endif
